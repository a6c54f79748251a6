// The map of the right column as the desktop shows it: in every mode, no shown control
// lies in front of a shown text. A text is what is actually drawn (a label's wrapped
// lines, the memo's laid-out lines, a field's box, a button's caption), not the widget's
// rectangle, so that a control may stand in a label's empty corner but never on its words.

#include "core/fenster/Aufbau.h"
#include "core/texte/Katalog.h"
#include "tests/desktop/Programm.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace kivora;
using namespace kivora::test;

namespace {

/// Left edge of the right column in the client area: the bar between picture and column.
constexpr int rechteSpalte = 632;

struct Modus {
    const char* name; ///< the case's name in the test's name
    int beispiel;     ///< 1 to 4
    bool vorhersage = false;
    bool grenzen = false;
    bool uebung = false;  ///< an exercise (which turns the prediction on)
    bool pruefen = false; ///< "Prüfen" pressed with the fields empty: the longest verdict
    bool englisch = false;
};

std::string text(const QRect& r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " × " +
           std::to_string(r.height()) + ")";
}

/// The part of `r` (in `w`'s coordinates) that `w`'s ancestors let show, in the window's.
QRect sichtbarerTeil(const QWidget* w, const QRect& r, const QWidget* fenster)
{
    QRect teil = QRect(w->mapTo(fenster, r.topLeft()), r.size());
    for (const QWidget* a = w; a && a != fenster; a = a->parentWidget())
        teil &= QRect(a->mapTo(fenster, QPoint(0, 0)), a->size());
    return teil;
}

/// The rectangles of the text that `w` draws, in `w`'s coordinates; empty for a widget
/// that is no text.
std::vector<QRect> textflaechen(const QWidget* w)
{
    std::vector<QRect> flaechen;
    const QFontMetrics fm(w->font());
    if (const auto* l = dynamic_cast<const desktop::KlassikLabel*>(w)) {
        // As its paint event draws: line under line from the top left, one font height apart.
        int y = 0;
        for (const QString& z : l->zeilen()) {
            if (!z.isEmpty())
                flaechen.push_back(fm.boundingRect(z).translated(0, y + fm.ascent()));
            y += fm.height();
        }
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (!l->text().isEmpty())
            flaechen.push_back(fm.boundingRect(l->contentsRect(), static_cast<int>(l->alignment()) |
                                                                      (l->wordWrap() ? Qt::TextWordWrap : 0),
                                               l->text()));
    } else if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
        // Each laid-out line from its first character, as wide as its text.
        for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
            QTextCursor c(b);
            (void)m->cursorRect(c); // lays the block out
            const QTextLayout* layout = b.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine zeile = layout->lineAt(i);
                if (zeile.naturalTextWidth() <= 0)
                    continue;
                c.setPosition(b.position() + zeile.textStart());
                const QRect anfang = m->cursorRect(c);
                const QRect r(anfang.left(), anfang.top(), static_cast<int>(std::ceil(zeile.naturalTextWidth())),
                              anfang.height());
                flaechen.push_back(QRect(m->viewport()->mapTo(w, r.topLeft()), r.size()) &
                                   QRect(m->viewport()->mapTo(w, QPoint(0, 0)), m->viewport()->size()));
            }
        }
    } else if (qobject_cast<const QLineEdit*>(w)) {
        flaechen.push_back(w->rect()); // what is typed may fill the whole field
    } else if (const auto* k = qobject_cast<const QPushButton*>(w)) {
        if (!k->text().isEmpty())
            flaechen.push_back(fm.boundingRect(k->rect(), Qt::AlignCenter, k->text()));
    }
    return flaechen;
}

/// What `w` hides of what lies behind it, in `w`'s coordinates: a label without a
/// background only its words, any other control its whole rectangle.
std::vector<QRect> deckflaechen(const QWidget* w)
{
    const bool label = dynamic_cast<const desktop::KlassikLabel*>(w) || qobject_cast<const QLabel*>(w);
    if (label && !w->autoFillBackground())
        return textflaechen(w);
    return {w->rect()};
}

/// Whether `oben` is painted after `unten`: at their nearest common ancestor, the branch
/// that holds `oben` comes later in the stacking order. Neither may contain the other.
bool davor(const QWidget* oben, const QWidget* unten)
{
    std::vector<const QWidget*> kette;
    for (const QWidget* a = unten; a; a = a->parentWidget())
        kette.push_back(a);
    const QWidget* zweig = oben;
    for (const QWidget* a = oben->parentWidget(); a; zweig = a, a = a->parentWidget()) {
        const auto treffer = std::find(kette.begin(), kette.end(), a);
        if (treffer == kette.end())
            continue;
        const QWidget* andererZweig = *(treffer - 1);
        return a->children().indexOf(zweig) > a->children().indexOf(andererZweig);
    }
    return false;
}

bool verwandt(const QWidget* a, const QWidget* b)
{
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

/// Every shown control of the description that lies in front of a shown text in the
/// right column, with both rectangles in the window's coordinates.
std::vector<std::string> verdeckungen(QWidget* fenster)
{
    std::vector<QWidget*> benannt;
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->isVisible() && fenster::beschrieben(w->objectName().toStdString()))
            benannt.push_back(w);
    std::vector<std::string> funde;
    for (const QWidget* t : benannt) {
        for (const QRect& flaeche : textflaechen(t)) {
            const QRect gezeigt = sichtbarerTeil(t, flaeche, fenster);
            if (gezeigt.isEmpty() || gezeigt.left() < rechteSpalte)
                continue;
            for (const QWidget* w : benannt) {
                if (w == t || verwandt(w, t) || !davor(w, t))
                    continue;
                for (const QRect& deckt : deckflaechen(w)) {
                    const QRect d = sichtbarerTeil(w, deckt, fenster);
                    if (d.intersects(gezeigt))
                        funde.push_back(w->objectName().toStdString() + " " + text(d) + " covers the text of " +
                                        t->objectName().toStdString() + " " + text(gezeigt));
                }
            }
        }
    }
    return funde;
}

QPushButton* knopf(QWidget* fenster, const std::string& name)
{
    return fenster->findChild<QPushButton*>(QString::fromStdString(name));
}

void PrintTo(const Modus& m, std::ostream* os)
{
    *os << m.name;
}

class Karte : public ::testing::TestWithParam<Modus> {};

TEST_P(Karte, NoShownControlCoversAShownTextInTheRightColumn)
{
    const Modus& m = GetParam();
    const LocaleScope komma{QLocale(QLocale::German)};
    katalog::sprache = m.englisch ? katalog::Sprache::En : katalog::Sprache::De;
    // German again after the case, however it ends.
    const std::unique_ptr<void, void (*)(void*)> deutsch(&katalog::sprache,
                                                         [](void*) { katalog::sprache = katalog::Sprache::De; });
    Programm p;
    p.form->show();
    QApplication::setActiveWindow(p.form.get());
    p->CB_bsp->waehlen(m.beispiel - 1);
    p->RG_klapp->waehlen(1);
    if (m.uebung)
        knopf(p.form.get(), fenster::uebungSchalter)->click();
    else if (m.vorhersage)
        knopf(p.form.get(), fenster::vorhersageSchalter)->click();
    if (m.grenzen)
        knopf(p.form.get(), fenster::grenzenSchalter)->click();
    if (m.pruefen)
        knopf(p.form.get(), "B_pruefen")->click();
    QApplication::processEvents();

    // The case is the mode it names.
    EXPECT_EQ(knopf(p.form.get(), fenster::vorhersageSchalter)->isChecked(), m.vorhersage || m.uebung);
    EXPECT_EQ(knopf(p.form.get(), fenster::grenzenSchalter)->isChecked(), m.grenzen);
    EXPECT_EQ(p.form->findChild<QWidget*>(QString::fromStdString(fenster::uebungPanel))->isVisible(), m.uebung);
    EXPECT_EQ(p.form->findChild<QWidget*>(QStringLiteral("P_eigene"))->isVisible(),
              m.beispiel == 4 && !m.vorhersage && !m.uebung);
    if (m.pruefen) {
        EXPECT_FALSE(p.form->findChild<QLabel*>(QString::fromStdString(fenster::vorhersageUrteil))->text().isEmpty());
    }

    const std::vector<std::string> funde = verdeckungen(p.form.get());
    std::string liste;
    for (const std::string& f : funde)
        liste += "\n  " + f;
    EXPECT_TRUE(funde.empty()) << funde.size() << " covered:" << liste;
}

const Modus modi[] = {
    {"Example1", 1},
    {"Example3WithLimits", 3, false, true},
    {"OwnSignals", 4},
    {"OwnSignalsWithLimits", 4, false, true},
    {"Example1Prediction", 1, true},
    {"Example1PredictionWithLimits", 1, true, true},
    {"OwnSignalsPrediction", 4, true},
    {"OwnSignalsPredictionWithLimits", 4, true, true},
    {"ExerciseWithLimits", 1, false, true, true},
    {"ExerciseCheckedWithLimits", 1, false, true, true, true},
    {"EnglishOwnSignals", 4, false, false, false, false, true},
    {"EnglishExercise", 1, false, false, true},
    {"EnglishExerciseCheckedWithLimits", 1, false, true, true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Modi, Karte, ::testing::ValuesIn(modi),
                         [](const ::testing::TestParamInfo<Modus>& i) { return std::string(i.param.name); });

} // namespace
