// The window as a user meets it: controls, start-up, handlers, repaint and errors.

#include "core/basis/Laufzeitfehler.h"
#include "core/canvas/Aufzeichnung.h"
#include "core/fenster/Behandler.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Texte.h"
#include "desktop/Umwandlung.h"
#include "tests/desktop/Programm.h"
#include "tests/kern/Beispielfeldfaelle.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace kivora;
using namespace kivora::test;
using desktop::Hauptfenster;
using desktop::qText;
using fenster::TForm1;

namespace {

QString memotext(const std::vector<std::string>& zeilen)
{
    QString t;
    for (const std::string& z : zeilen)
        t += qText(z) + QStringLiteral("\r\n");
    return t;
}

bool nurHintergrund(const QImage& bild, const QRect& bereich, QRgb farbe)
{
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixel(x, y) != farbe)
                return false;
    return true;
}

/// The field as the core's table states it: its text, the selection in characters, and
/// the box's item.
fenster::Feldstand feldstand(const desktop::KlassikComboBox& box)
{
    const QLineEdit* feld = box.lineEdit();
    const QString t = feld->text();
    const int anfang = feld->hasSelectedText() ? feld->selectionStart() : feld->cursorPosition();
    const int ende = feld->hasSelectedText() ? feld->selectionEnd() : anfang;
    const auto zeichen = [&t](int stelle) { return static_cast<int>(t.left(stelle).toUcs4().size()); };
    return {t.toStdString(), zeichen(anfang), zeichen(ende), box.ItemIndex()};
}

bool enthaelt(const QImage& bild, const QRect& bereich, QRgb farbe)
{
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixel(x, y) == farbe)
                return true;
    return false;
}

TEST(Hauptfenster, CentredOnScreensOfAnySize)
{
    // The 1024 × 768 frame is centred above the 28-px task bar, the halves truncated
    // toward zero; a screen smaller than the frame puts it partly off the screen.
    const struct {
        QSize bildschirm;
        QPoint links_oben;
    } faelle[] = {{{1024, 768}, {0, -14}},  {{800, 600}, {-112, -98}},  {{1280, 1024}, {128, 114}},
                  {{1366, 768}, {171, -14}}, {{1920, 1080}, {448, 142}}, {{1023, 767}, {0, -14}}};
    for (const auto& f : faelle) {
        Programm p(f.bildschirm);
        EXPECT_EQ(p->pos(), f.links_oben) << f.bildschirm.width() << "x" << f.bildschirm.height();
    }
}

TEST(Hauptfenster, SmallScreenShowsTheNoticeAndStartsAnyway)
{
    for (QSize bildschirm : {QSize(800, 600), QSize(1023, 767), QSize(1024, 767), QSize(1024, 768)}) {
        Programm p(bildschirm);
        const bool klein = bildschirm.width() < 1024 || bildschirm.height() < 768;
        ASSERT_EQ(p.dialoge.anfragen.size(), klein ? 1u : 0u) << bildschirm.width() << "x" << bildschirm.height();
        if (!klein)
            continue;
        const auto& d = p.dialoge.anfragen[0];
        EXPECT_EQ(d.art, desktop::DialogArt::Information);
        EXPECT_EQ(d.titel, "Informationen");
        EXPECT_EQ(d.knoepfe, std::vector<desktop::Dialogknopf>{desktop::Dialogknopf::OK});
        EXPECT_EQ(d.text, "Für den optimalen Betrieb des Programms  KIVORA_2\r"
                          "ist die folgende Eistellung für die Anzeige erforderlich:\r\r"
                          "  +  Minimalauflösung   1024 pixel * 768 pixel \r\r");
        EXPECT_TRUE(p->isVisible());
    }
}

TEST(Hauptfenster, ControlsStandAsTheWindowsDescriptionSays)
{
    Programm p;
    Hauptfenster& f = *p;
    for (const fenster::Steuerelement& s : fenster::Fensteraufbau()) {
        if (s.art == fenster::Art::Abspielknopf)
            continue;
        const auto* w = f.findChild<QWidget*>(qText(s.name));
        ASSERT_NE(w, nullptr) << s.name;
        EXPECT_EQ(w->parentWidget()->objectName(), s.eltern.empty() ? f.objectName() : qText(s.eltern)) << s.name;
        // Where start-up has moved them from their stored places.
        EXPECT_EQ(w->geometry(), desktop::qRechteck(s.lage)) << s.name;
        // The track bar stays hidden until a signal is folded.
        EXPECT_EQ(!w->isHidden(), s.sichtbar && s.name != "TB_zeit") << s.name;
        if (!s.zugangsname.empty())
            EXPECT_EQ(w->accessibleName(), qText(s.zugangsname)) << s.name;
        if (!s.zugangsbeschreibung.empty())
            EXPECT_EQ(w->accessibleDescription(), qText(s.zugangsbeschreibung)) << s.name;
        if (const auto* b = qobject_cast<const QPushButton*>(w))
            EXPECT_EQ(b->text(), qText(s.text)) << s.name;
        if (const auto* l = dynamic_cast<const desktop::KlassikLabel*>(w))
            EXPECT_EQ(l->Caption(), qText(s.text)) << s.name;
    }
    EXPECT_EQ(f.size(), Hauptfenster::clientGroesse);
    EXPECT_EQ(f.pos(), QPoint(128, 114));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("    PROGRAMM    KIVORA_2     Lehrprogramm Signale und Systeme"
                                              "   Version 02.01   Stand 06.09.15"));
    EXPECT_EQ(f.B_beenden->text(), QStringLiteral(" Programm  beenden"));
    EXPECT_EQ(f.CB_bsp->count(), 4);
    EXPECT_EQ(f.CB_bsp->itemText(1), QStringLiteral(" Nr. 2"));
    EXPECT_EQ(f.RG_klapp->knopf(1)->text(), QStringLiteral("die Einheits-Impuls-Antwort EIA  g ( t )"));
    // On AT-SPI the box's name becomes its text; the field that takes the focus keeps it.
    EXPECT_EQ(f.CB_bsp->lineEdit()->accessibleName(), QStringLiteral("Beispiel"));
    EXPECT_EQ(f.TB_zeit->minimum(), -250);
    EXPECT_EQ(f.TB_zeit->maximum(), 250);
    EXPECT_EQ(f.TB_zeit->pageStep(), 2);
    EXPECT_EQ(f.TB_zeit->cursor().shape(), Qt::SizeHorCursor);
    // Later controls lie in front: P_text1 over the top rows of the radio group; the
    // drawing area's stand-in lies under everything.
    const QList<QObject*> kinder = f.children();
    EXPECT_EQ(kinder.indexOf(f.bild), 0);
    EXPECT_LT(kinder.indexOf(f.RG_klapp), kinder.indexOf(f.P_text1));
    EXPECT_LT(kinder.indexOf(f.RG_klapp), kinder.indexOf(f.Panel3));
}

TEST(Hauptfenster, EveryOneLineTextFitsItsControl)
{
    // A label that does not wrap, and a button's caption, show no more than their width:
    // a longer text is cut where the student cannot see it.
    Programm p;
    for (const fenster::Steuerelement& s : fenster::Fensteraufbau()) {
        const bool einzeilig = (s.art == fenster::Art::Label && !s.umbruch) || s.art == fenster::Art::Knopf
            || s.art == fenster::Art::Umschalter;
        if (!einzeilig || s.text.empty())
            continue;
        const auto* w = p->findChild<QWidget*>(qText(s.name));
        ASSERT_NE(w, nullptr) << s.name;
        const int rand = s.art == fenster::Art::Label ? 0 : 8; // a button's frame and padding
        EXPECT_LE(w->fontMetrics().horizontalAdvance(qText(s.text).trimmed()) + rand, s.lage.breite)
            << s.name << ": " << s.text;
    }
}

TEST(Hauptfenster, FocusChainFollowsTheDescriptionsOrder)
{
    Programm p;
    Hauptfenster& f = *p;
    // The radio group's place is taken by its buttons; Qt skips what is hidden.
    const std::vector<QWidget*> erwartet{f.B_beenden, f.B_bmp, f.B_invert, f.CB_bsp, f.RG_klapp->knopf(0),
                                         f.RG_klapp->knopf(1), f.M_bsp, f.TB_zeit};
    std::vector<QWidget*> folge;
    QWidget* w = f.B_beenden;
    do {
        if (std::find(erwartet.begin(), erwartet.end(), w) != erwartet.end())
            folge.push_back(w);
        w = w->nextInFocusChain();
    } while (w != f.B_beenden);
    EXPECT_EQ(folge, erwartet);
}

TEST(Hauptfenster, NumberedStepsAndItemsStartTheirOwnLines)
{
    Programm p;
    const auto beginntZeile = [](const QStringList& zeilen, const QString& anfang) {
        return std::any_of(zeilen.begin(), zeilen.end(), [&](const QString& z) { return z.startsWith(anfang); });
    };
    EXPECT_TRUE(beginntZeile(p->Label2->zeilen(), QStringLiteral("2. Wählen Sie")));
    EXPECT_TRUE(beginntZeile(p->Label3->zeilen(), QStringLiteral("a) das Eingangs-Signal")));
    EXPECT_TRUE(beginntZeile(p->Label3->zeilen(), QStringLiteral("b) die  Einheits-Impuls-Antwort")));
    EXPECT_TRUE(beginntZeile(p->Label6->zeilen(), QStringLiteral("3. Variieren")));
    // Every line fits its label, and Label1 is one line within its 180 px.
    for (const desktop::KlassikLabel* l : {p->Label2, p->Label3, p->Label6})
        for (const QString& z : l->zeilen())
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(z.trimmed()), l->width()) << z.toStdString();
    EXPECT_LE(QFontMetrics(p->Label1->font()).horizontalAdvance(p->Label1->Caption()), 180);
}

TEST(Hauptfenster, StartsWithAnEmptyDrawingAreaAndTheFocusOnTheQuitButton)
{
    Programm p;
    Hauptfenster& f = *p;
    EXPECT_EQ(plot::bild.bsp_nr, 1);
    EXPECT_FALSE(plot::bild.klapp_e);
    EXPECT_FALSE(plot::bild.klapp_g);
    EXPECT_EQ(plot::bild.zeit_pos, 0);
    EXPECT_EQ(f.TB_zeit->value(), 0);
    EXPECT_TRUE(f.TB_zeit->isHidden());
    EXPECT_EQ(f.CB_bsp->ItemIndex(), -1);
    EXPECT_TRUE(f.CB_bsp->currentText().isEmpty());
    EXPECT_EQ(f.M_bsp->Text(), QStringLiteral("\r\n"));
    EXPECT_FALSE(f.M_bsp->isReadOnly());
    EXPECT_EQ(f.RG_klapp->ItemIndex(), -1);
    EXPECT_EQ(f.focusWidget(), f.B_beenden);
    // Start-up drew the picture (a nested redraw from the track bar, then its own);
    // the first display covered it with the background.
    EXPECT_EQ(f.neuzeichnungen(), 2);
    EXPECT_TRUE(nurHintergrund(f.flaeche(), QRect(1, 1, 629, 709), qRgb(255, 255, 255)));
    EXPECT_TRUE(p.dialoge.anfragen.empty());
}

TEST(Hauptfenster, EnterOrSpaceOnTheFocusedQuitButtonEndsTheProgram)
{
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Space}) {
        Programm p;
        ASSERT_TRUE(p->isVisible());
        QTest::keyClick(p->B_beenden, taste);
        EXPECT_FALSE(p->isVisible()) << taste;
    }
}

TEST(Hauptfenster, FirstFoldingDrawsExampleOneAndShowsTheTrackBar)
{
    Programm p;
    p->RG_klapp->waehlen(1);
    EXPECT_TRUE(plot::bild.klapp_g);
    EXPECT_FALSE(p->TB_zeit->isHidden());
    EXPECT_FALSE(nurHintergrund(p->flaeche(), QRect(1, 1, 629, 709), qRgb(255, 255, 255)));
    // The e curve of example 1 on row 40 right of t = 0.
    EXPECT_EQ(p->flaeche().pixel(400, 40), qRgb(255, 0, 0));
}

TEST(Hauptfenster, PictureSurvivesRepaintsAndActivation)
{
    Programm p;
    p->CB_bsp->waehlen(1);
    p->RG_klapp->waehlen(1);
    const QImage vorher = p->clientBild();
    p->repaint();
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(p.form.get(), &aktiv);
    p->repaint();
    EXPECT_EQ(p->clientBild(), vorher);
    EXPECT_EQ(p->clientBild().copy(Hauptfenster::zeichenflaeche), p->flaeche().copy(Hauptfenster::zeichenflaeche));
    // Activation does not reset the example: the next redraw still draws example 2.
    EXPECT_EQ(plot::bild.bsp_nr, 2);
    p->TB_zeit->setValue(0);
    EXPECT_EQ(p->flaeche().pixel(320, 73), qRgb(255, 0, 0)); // e = 1 of example 2 at 0 ≤ t < 1 s
}

TEST(Hauptfenster, MovedToAScreenOfAnotherScaleTheSurfaceFollows)
{
    Programm p;
    p->pixelverhaeltnisAnpassen(2); // before any choice: still only the background
    EXPECT_EQ(p->flaeche().devicePixelRatio(), 2);
    EXPECT_TRUE(nurHintergrund(p->flaeche(), QRect(4, 4, 1250, 1410), qRgb(255, 255, 255)));

    p->CB_bsp->waehlen(1);
    p->RG_klapp->waehlen(1);
    const QImage eins = p->flaeche();
    p->pixelverhaeltnisAnpassen(1);
    const QImage zurueck = p->flaeche();
    EXPECT_EQ(zurueck.devicePixelRatio(), 1);
    // Strokes drawn anew: each logical pixel at ratio 2 was 2 × 2 of the same colour.
    for (QPoint q : {QPoint(100, 105), QPoint(305, 163), QPoint(450, 550), QPoint(175, 340), QPoint(300, 100)})
        EXPECT_EQ(zurueck.pixel(q), eins.pixel(2 * q.x() + 1, 2 * q.y() + 1)) << q.x() << "," << q.y();
}

TEST(Hauptfenster, RangeErrorEndsTheRedrawKeepsWhatWasDrawnAndTheProgramGoesOn)
{
    Programm p;
    p->RG_klapp->waehlen(0);
    // A time beyond the track bar's range puts the folded curve's first index
    // outside the table.
    plot::bild.zeit_pos = 600;
    p->ausfuehren(&TForm1::RG_klappClick);
    ASSERT_EQ(p.dialoge.fehler(), std::vector<std::string>{"Fehler bei Bereichsprüfung."});
    EXPECT_EQ(p.dialoge.anfragen.back().titel, "KIVORA_2");
    // The grid was drawn before the error; the e diagram's curve was not.
    EXPECT_EQ(p->flaeche().pixel(300, 100), qRgb(128, 128, 128));
    EXPECT_NE(p->flaeche().pixel(200, 40), qRgb(255, 0, 0));

    p->TB_zeit->setValue(10);
    EXPECT_EQ(p.dialoge.fehler().size(), 1u);
    EXPECT_EQ(plot::bild.zeit_pos, 10);
    EXPECT_EQ(p->flaeche().pixel(200, 40), qRgb(255, 0, 0)); // e(t − τ) = 1 left of τ = t
}

TEST(Hauptfenster, AnErrorInANestedHandlerEndsTheOuterHandlerAndIsReportedOnce)
{
    Programm p;
    bool weiter = false;
    p->Form.ausfuehren([&] {
        // The nested handler runs inside a toolkit widget's signal, as the track bar's
        // change event does; its error must not unwind through the toolkit's frames.
        QPushButton knopf;
        QObject::connect(&knopf, &QPushButton::clicked, &knopf,
                         [&] { p->Form.ausfuehren([] { throw basis::BereichsFehler(); }); });
        fenster::ereignisAusloesen([&] { knopf.click(); });
        weiter = true;
    });
    EXPECT_FALSE(weiter);
    EXPECT_EQ(p.dialoge.fehler(), std::vector<std::string>{"Fehler bei Bereichsprüfung."});

    // Not passed on by the outer code, the nested error is still reported when it ends.
    p->Form.ausfuehren([&] { p->Form.ausfuehren([] { throw basis::UeberlaufFehler(); }); });
    EXPECT_EQ(p.dialoge.fehler().back(), "Integerüberlauf.");
    EXPECT_EQ(p.dialoge.fehler().size(), 2u);
    EXPECT_EQ(p.dialoge.anfragen.back().titel, "KIVORA_2");
}

TEST(Hauptfenster, NumbersFollowTheUsersLocale)
{
    const struct {
        QLocale locale;
        const char* ergebnis;
    } faelle[] = {{QLocale::c(), "a(t = 2.50s ) = 13.77V"},
                  {QLocale(QLocale::German, QLocale::Germany), "a(t = 2,50s ) = 13,77V"}};
    for (const auto& f : faelle) {
        const LocaleScope locale(f.locale);
        basis::dezimaltrenner = "?"; // the window has to take it from the locale itself
        Programm p;
        canvas::Aufzeichnung spur;
        p->spurAufzeichnen(&spur);
        p->CB_bsp->waehlen(2);
        p->RG_klapp->waehlen(0);
        p->TB_zeit->setValue(125);
        p->spurAufzeichnen(nullptr);
        std::string text;
        for (const canvas::Operation& op : spur.operationen())
            if (op.art == canvas::Operation::TextOut && op.x == 310 && op.y == 530)
                text = op.text;
        EXPECT_EQ(text, f.ergebnis);
    }
}

// ---------------------------------------------------------------------------
// The handlers

TEST(Bedienung, ExampleTwoFromTimeZeroDrawsTwiceAndMovesTheTrackBar)
{
    Programm p;
    int n = p->neuzeichnungen();
    p->CB_bsp->waehlen(1);
    EXPECT_EQ(p->neuzeichnungen() - n, 2);
    EXPECT_EQ(p->TB_zeit->value(), -100);
    EXPECT_EQ(plot::bild.zeit_pos, -100);
    EXPECT_EQ(plot::bild.bsp_nr, 2);
    EXPECT_EQ(p->M_bsp->Text(), memotext(fenster::Beispieltext2()));
    EXPECT_EQ(p->M_bsp->Lines().size(), 12);

    n = p->neuzeichnungen();
    p->CB_bsp->waehlen(1); // already at −100: no change event
    EXPECT_EQ(p->neuzeichnungen() - n, 1);
}

TEST(Bedienung, ExamplesOneAndThreeKeepTimeAndFolding)
{
    Programm p;
    p->RG_klapp->waehlen(1);
    p->TB_zeit->setValue(77);
    for (int i : {0, 2}) {
        const int n = p->neuzeichnungen();
        p->CB_bsp->waehlen(i);
        EXPECT_EQ(p->neuzeichnungen() - n, 1);
        EXPECT_EQ(plot::bild.bsp_nr, i + 1);
        EXPECT_EQ(plot::bild.zeit_pos, 77);
        EXPECT_EQ(p->TB_zeit->value(), 77);
        EXPECT_TRUE(plot::bild.klapp_g);
    }
}

TEST(Bedienung, MemoHoldsTheExplanationLinesEachEndingInCrLf)
{
    Programm p;
    p->CB_bsp->waehlen(0);
    const QString t = p->M_bsp->Text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("Text zum Beispiel Nr. 1:\r\n\r\nAm Eingang wirkt hier ein "
                                            "Spannungssprung der Höhe 1V,\r\n")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("5V an.\r\n")));
    EXPECT_EQ(t, memotext(fenster::Beispieltext1()));
    EXPECT_TRUE(p->M_bsp->isReadOnly());
    EXPECT_EQ(p->M_bsp->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    p->CB_bsp->waehlen(2);
    EXPECT_EQ(p->M_bsp->Text(), memotext(fenster::Beispieltext3()));
    EXPECT_EQ(p->M_bsp->Lines().size(), 13);
    EXPECT_EQ(p->M_bsp->Lines()[6],
              QStringLiteral("(Kp=3; Zeitkonst. T=1s) mit der EIA g ( t ) = 3/s · exp( - t / 1s)."));
    EXPECT_EQ(p->M_bsp->Lines()[8], QStringLiteral("Für 0 <= t <= 2.5s erhält man bei \"Überlappung\" unter dem"));
}

TEST(Bedienung, TypedTextThatNamesNoItemGivesExampleZero)
{
    Programm p;
    p->CB_bsp->waehlen(2);
    p->RG_klapp->waehlen(0);
    const int n = p->neuzeichnungen();
    p->CB_bsp->setFocus();
    p->CB_bsp->lineEdit()->selectAll();
    QTest::keyClicks(p->CB_bsp->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(p->neuzeichnungen() - n, 1);
    EXPECT_EQ(p->CB_bsp->ItemIndex(), -1);
    EXPECT_EQ(plot::bild.bsp_nr, 0);
    EXPECT_EQ(p->M_bsp->Text(), QString());
    EXPECT_TRUE(p->M_bsp->isReadOnly());
    EXPECT_FALSE(p->TB_zeit->isHidden());
    // Only background and grid: no curve, product or result colour anywhere inside
    // the background's outline (drawn with the pen the last redraw left).
    for (QRgb farbe : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(128, 0, 128)})
        EXPECT_FALSE(enthaelt(p->flaeche(), QRect(2, 2, 628, 708), farbe));
    EXPECT_TRUE(p.dialoge.fehler().empty());
}

TEST(Bedienung, TypingAPrefixCompletesToTheItem)
{
    Programm p;
    p->CB_bsp->setFocus();
    QTest::keyClicks(p->CB_bsp->lineEdit(), QStringLiteral(" Nr. 3"));
    EXPECT_EQ(p->CB_bsp->ItemIndex(), 2);
    EXPECT_EQ(plot::bild.bsp_nr, 3);
    EXPECT_EQ(p->CB_bsp->currentText(), QStringLiteral(" Nr. 3"));
}

TEST(Bedienung, TypingOverTheCompletionCompletesAgainAndShowsTheExample)
{
    // " " completes to " Nr. 1", "n" replaces its selected part and completes again:
    // the handler runs with item 0 both times, never with none.
    Programm p;
    p->CB_bsp->setFocus();
    QTest::keyClicks(p->CB_bsp->lineEdit(), QStringLiteral(" n"));
    EXPECT_EQ(feldstand(*p->CB_bsp), (fenster::Feldstand{" Nr. 1", 2, 6, 0}));
    EXPECT_EQ(p->Form.CB_bsp.ItemIndex, 0);
    EXPECT_EQ(plot::bild.bsp_nr, 1);
    EXPECT_EQ(p->M_bsp->Text(), memotext(fenster::Beispieltext1()));
}

class Beispielfeld : public testing::TestWithParam<test::Beispielfeldfall> {};

TEST_P(Beispielfeld, RealKeysGiveTheCoresTextSelectionAndItem)
{
    Programm p;
    p->CB_bsp->setFocus();
    const QString ruecktaste = qText(test::ruecktaste);
    for (const QChar c : qText(GetParam().tasten)) {
        if (c == ruecktaste.front())
            QTest::keyClick(p->CB_bsp->lineEdit(), Qt::Key_Backspace);
        else
            QTest::keyClicks(p->CB_bsp->lineEdit(), QString(c));
    }
    EXPECT_EQ(feldstand(*p->CB_bsp), GetParam().erwartet);
    // The window's handler ran with the item the field shows.
    EXPECT_EQ(p->Form.CB_bsp.ItemIndex, GetParam().erwartet.itemIndex);
}

INSTANTIATE_TEST_SUITE_P(Tasten, Beispielfeld,
                         testing::ValuesIn(test::beispielfeldFaelle(KIVORA_DATEN "/beispielfeld.tsv")),
                         [](const testing::TestParamInfo<test::Beispielfeldfall>& i) { return i.param.name; });

TEST(Bedienung, AnInputMethodsCompositionNeverCompletesItsCommitDoes)
{
    // The composition goes to the box (the focus widget) or to its field directly.
    for (const bool anDasFeld : {false, true}) {
        SCOPED_TRACE(anDasFeld ? "to the field" : "to the box");
        Programm p;
        p->CB_bsp->setFocus();
        QWidget* ziel = anDasFeld ? static_cast<QWidget*>(p->CB_bsp->lineEdit()) : p->CB_bsp;
        const auto eingabe = [ziel](const QString& vorschau, const QString& fertig) {
            QInputMethodEvent e(vorschau, {});
            e.setCommitString(fertig);
            QApplication::sendEvent(ziel, &e);
        };
        const int n = p->neuzeichnungen();
        eingabe(QStringLiteral(" "), {});
        eingabe(QStringLiteral(" n"), {});
        EXPECT_EQ(p->CB_bsp->lineEdit()->text(), QString());
        EXPECT_EQ(p->neuzeichnungen(), n);
        eingabe({}, QStringLiteral(" nr"));
        EXPECT_EQ(feldstand(*p->CB_bsp), (fenster::Feldstand{" Nr. 1", 3, 6, 0}));
        EXPECT_EQ(plot::bild.bsp_nr, 1);
        // A composition over the completed part drops the selection from the field;
        // the example stays until the commit, which completes again.
        const int m = p->neuzeichnungen();
        eingabe(QStringLiteral("."), {});
        EXPECT_EQ(p->neuzeichnungen(), m);
        EXPECT_EQ(p->Form.CB_bsp.ItemIndex, 0);
        eingabe({}, QStringLiteral("."));
        EXPECT_EQ(feldstand(*p->CB_bsp), (fenster::Feldstand{" Nr. 1", 4, 6, 0}));
        // A composition given up after it dropped the selection: the field's text counts.
        eingabe(QStringLiteral("x"), {});
        eingabe({}, {});
        EXPECT_EQ(feldstand(*p->CB_bsp), (fenster::Feldstand{" Nr.", 4, 4, -1}));
        EXPECT_EQ(plot::bild.bsp_nr, 0);
    }
}

TEST(Bedienung, OneUserActionRunsTheHandlerOnce)
{
    Programm p;
    p->CB_bsp->setFocus();
    const int n = p->neuzeichnungen();
    QTest::keyClick(p->CB_bsp, Qt::Key_Down); // picks the next item, as a click in the list does
    EXPECT_EQ(p->CB_bsp->ItemIndex(), 0);
    EXPECT_EQ(p->neuzeichnungen() - n, 1);
    const int m = p->neuzeichnungen();
    QTest::keyClick(p->CB_bsp, Qt::Key_Down); // example 2: its own redraw and the track bar's
    EXPECT_EQ(p->CB_bsp->ItemIndex(), 1);
    EXPECT_EQ(p->neuzeichnungen() - m, 2);
}

TEST(Bedienung, FoldingSwitchesBetweenTheSignals)
{
    Programm p;
    EXPECT_FALSE(plot::bild.klapp_e || plot::bild.klapp_g);
    p->RG_klapp->waehlen(0);
    EXPECT_TRUE(plot::bild.klapp_e);
    EXPECT_FALSE(plot::bild.klapp_g);
    p->RG_klapp->waehlen(1);
    EXPECT_FALSE(plot::bild.klapp_e);
    EXPECT_TRUE(plot::bild.klapp_g);
    const int n = p->neuzeichnungen();
    p->RG_klapp->waehlen(1); // already selected: no click event
    EXPECT_EQ(p->neuzeichnungen(), n);
}

TEST(Bedienung, TabLeavesTheMemoWithoutTypingATab)
{
    // While still editable (before the first choice) as afterwards.
    Programm p;
    QApplication::setActiveWindow(p.form.get());
    p->M_bsp->setFocus();
    QTest::keyClick(p->M_bsp, Qt::Key_Tab);
    EXPECT_EQ(p->M_bsp->Text(), QStringLiteral("\r\n"));
    EXPECT_FALSE(p->M_bsp->hasFocus());
    p->CB_bsp->waehlen(0);
    p->M_bsp->setFocus();
    QTest::keyClick(p->M_bsp, Qt::Key_Tab);
    EXPECT_FALSE(p->M_bsp->hasFocus());
}

TEST(Bedienung, ArrowKeysChooseTheFoldedSignal)
{
    Programm p;
    QApplication::setActiveWindow(p.form.get());
    p->RG_klapp->waehlen(0);
    p->RG_klapp->knopf(0)->setFocus();
    QTest::keyClick(p->RG_klapp->knopf(0), Qt::Key_Down);
    EXPECT_TRUE(plot::bild.klapp_g);
    QTest::keyClick(p->RG_klapp->knopf(1), Qt::Key_Up);
    EXPECT_TRUE(plot::bild.klapp_e);
}

TEST(Bedienung, ArrowKeysChooseBeforeTheFirstChoiceToo)
{
    // From the focused item to its neighbour; at an end, the focused item itself.
    const struct {
        int fokus;
        Qt::Key taste;
        bool g;
    } faelle[] = {
        {0, Qt::Key_Down, true}, {0, Qt::Key_Up, false}, {1, Qt::Key_Up, false}, {1, Qt::Key_Down, true},
        {0, Qt::Key_Right, true},
    };
    for (const auto& f : faelle) {
        Programm p;
        QApplication::setActiveWindow(p.form.get());
        p->RG_klapp->knopf(f.fokus)->setFocus();
        QTest::keyClick(p->RG_klapp->knopf(f.fokus), f.taste);
        EXPECT_EQ(p->RG_klapp->ItemIndex(), f.g ? 1 : 0) << f.fokus << " " << f.taste;
        EXPECT_EQ(plot::bild.klapp_g, f.g) << f.fokus << " " << f.taste;
        EXPECT_TRUE(p->RG_klapp->knopf(f.g ? 1 : 0)->hasFocus()) << f.fokus << " " << f.taste;
    }
}

TEST(Bedienung, TrackBarKeysAndEnds)
{
    Programm p;
    p->RG_klapp->waehlen(0);
    p->TB_zeit->setFocus();
    QTest::keyClick(p->TB_zeit, Qt::Key_Right);
    EXPECT_EQ(plot::bild.zeit_pos, 1);
    QTest::keyClick(p->TB_zeit, Qt::Key_PageUp);
    EXPECT_EQ(plot::bild.zeit_pos, 3);
    QTest::keyClick(p->TB_zeit, Qt::Key_End);
    EXPECT_EQ(plot::bild.zeit_pos, 250);
    QTest::keyClick(p->TB_zeit, Qt::Key_Home);
    EXPECT_EQ(plot::bild.zeit_pos, -250);
}

} // namespace

namespace {

TEST(Bedienung, OwnSignalsTypedIntoTheirFieldsAreDrawnOrShowTheirError)
{
    Programm p;
    Hauptfenster& f = *p;
    f.RG_klapp->waehlen(1);
    f.CB_bsp->waehlen(3);
    auto* e = f.findChild<QLineEdit*>(QStringLiteral("E_e"));
    auto* g = f.findChild<QLineEdit*>(QStringLiteral("E_g"));
    auto* fehlerG = f.findChild<QLabel*>(QStringLiteral("L_fehler_g"));
    ASSERT_TRUE(e && g && fehlerG);
    EXPECT_TRUE(e->isVisibleTo(&f));
    EXPECT_FALSE(f.M_bsp->isVisibleTo(&f)) << "the editor takes the memo's place";
    EXPECT_EQ(e->accessibleName(), QStringLiteral("e(t)"));
    EXPECT_EQ(g->text(), QStringLiteral("3 * exp(-t) * eps(t)"));

    const int vorher = f.neuzeichnungen();
    g->setFocus();
    g->selectAll();
    QTest::keyClicks(g, QStringLiteral("3 * sinn(t)"));
    EXPECT_EQ(fehlerG->text(), QStringLiteral("Unbekannter Name \"sinn\" an Stelle 5"));
    EXPECT_EQ(g->accessibleDescription(), fehlerG->text());
    EXPECT_EQ(e->text(), QStringLiteral("5 * eps(t) * eps(2.5 - t)"));
    // Every text on the way ("3" is not 0 before -5 s) was refused: the picture stays.
    const int nachFehler = f.neuzeichnungen();
    EXPECT_EQ(nachFehler, vorher);

    g->selectAll();
    QTest::keyClicks(g, QStringLiteral("tri(t)"));
    EXPECT_TRUE(fehlerG->text().isEmpty());
    EXPECT_GT(f.neuzeichnungen(), nachFehler);
    EXPECT_EQ(f.TB_zeit->value(), 0) << "typing never moves t";

    f.CB_bsp->waehlen(0);
    EXPECT_FALSE(e->isVisibleTo(&f));
    EXPECT_TRUE(f.M_bsp->isVisibleTo(&f));
}

} // namespace
