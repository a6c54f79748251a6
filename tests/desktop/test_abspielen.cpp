// The play button of the desktop window: where it stands, when it is shown, its keys,
// its icon, what assistive technology reads of it, and t moving in real time.

#include "core/fenster/Aufbau.h"
#include "core/plot/Zustand.h"
#include "desktop/Umwandlung.h"
#include "tests/desktop/Programm.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kivora;
using namespace kivora::test;

namespace {

/// The window with example 1 and e folded: the track bar and the button shown.
void bereit(Programm& p)
{
    p->CB_bsp->waehlen(0);
    p->RG_klapp->waehlen(0);
}

QAccessible::State zugangszustand(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->state();
}

TEST(Abspielknopf, StandsInTheTrackBarsPanelAsDescribedAndIsShownWithTheTrackBar)
{
    Programm p;
    QPushButton* knopf = p->B_abspielen;
    EXPECT_EQ(knopf->parentWidget(), p->PTB);
    EXPECT_EQ(knopf->geometry(), desktop::qRechteck(fenster::steuerelement("B_abspielen").lage));
    // Right of the track bar, inside the panel.
    EXPECT_GE(knopf->geometry().left(), p->TB_zeit->geometry().right());
    EXPECT_TRUE(p->PTB->rect().contains(knopf->geometry()));
    EXPECT_TRUE(knopf->isCheckable());
    EXPECT_TRUE(knopf->text().isEmpty());
    EXPECT_FALSE(knopf->icon().isNull());
    // A button that can be checked, not the check box Qt makes of it by itself.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(knopf)->role(), QAccessible::Button);
    EXPECT_TRUE(knopf->isHidden());
    bereit(p);
    EXPECT_FALSE(knopf->isHidden());
    EXPECT_FALSE(p->TB_zeit->isHidden());
}

TEST(Abspielknopf, ComesRightAfterTheTrackBarInTheTabOrder)
{
    const std::vector<std::string> reihe = fenster::tabreihenfolge();
    const auto stelle = std::find(reihe.begin(), reihe.end(), "B_abspielen");
    ASSERT_NE(stelle, reihe.end());
    ASSERT_NE(stelle, reihe.begin());
    EXPECT_EQ(*std::prev(stelle), "TB_zeit");

    Programm p;
    bereit(p);
    QApplication::setActiveWindow(p.form.get());
    p->TB_zeit->setFocus();
    QTest::keyClick(p->TB_zeit, Qt::Key_Tab);
    EXPECT_TRUE(p->B_abspielen->hasFocus());
    // Then the toggles of the prediction, the limits and the exercises, the last controls
    // while the prediction is off.
    QWidget* vorhersage = p->findChild<QWidget*>(QStringLiteral("B_vorhersage"));
    QWidget* grenzen = p->findChild<QWidget*>(QStringLiteral("B_grenzen"));
    QWidget* uebung = p->findChild<QWidget*>(QStringLiteral("B_uebung"));
    QTest::keyClick(p->B_abspielen, Qt::Key_Tab);
    EXPECT_TRUE(vorhersage->hasFocus());
    QTest::keyClick(vorhersage, Qt::Key_Tab);
    EXPECT_TRUE(grenzen->hasFocus());
    QTest::keyClick(grenzen, Qt::Key_Tab);
    EXPECT_TRUE(uebung->hasFocus());
    QTest::keyClick(uebung, Qt::Key_Tab);
    EXPECT_TRUE(p->B_beenden->hasFocus());
    QTest::keyClick(p->B_beenden, Qt::Key_Backtab);
    EXPECT_TRUE(uebung->hasFocus());
    QTest::keyClick(uebung, Qt::Key_Backtab);
    EXPECT_TRUE(grenzen->hasFocus());
    QTest::keyClick(grenzen, Qt::Key_Backtab);
    EXPECT_TRUE(vorhersage->hasFocus());
    QTest::keyClick(vorhersage, Qt::Key_Backtab);
    EXPECT_TRUE(p->B_abspielen->hasFocus());
}

TEST(Abspielknopf, SpaceOrEnterOnTheButtonAndSpaceOnTheTrackBarToggleIt)
{
    const struct {
        const char* name;
        Qt::Key taste;
        bool aufRegler;
    } faelle[] = {
        {"Space on the button", Qt::Key_Space, false},
        {"Return on the button", Qt::Key_Return, false},
        {"Enter on the button", Qt::Key_Enter, false},
        {"Space on the track bar", Qt::Key_Space, true},
    };
    for (const auto& f : faelle) {
        Programm p;
        bereit(p);
        QApplication::setActiveWindow(p.form.get());
        QWidget* ziel = f.aufRegler ? static_cast<QWidget*>(p->TB_zeit) : p->B_abspielen;
        ziel->setFocus();
        QPushButton* knopf = p->B_abspielen;
        for (const bool spielt : {true, false}) {
            QTest::keyClick(ziel, f.taste);
            EXPECT_EQ(p->Form.spielt(), spielt) << f.name;
            EXPECT_EQ(knopf->isChecked(), spielt) << f.name;
            EXPECT_EQ(knopf->accessibleName(), spielt ? QStringLiteral("Anhalten") : QStringLiteral("Abspielen"))
                << f.name;
            EXPECT_TRUE(zugangszustand(knopf).checkable) << f.name;
            EXPECT_EQ(static_cast<bool>(zugangszustand(knopf).checked), spielt) << f.name;
            EXPECT_TRUE(ziel->hasFocus()) << f.name;
        }
        EXPECT_EQ(plot::bild.zeit_pos, 0) << f.name; // Space does not move the thumb
    }
}

TEST(Abspielknopf, AfterOneSecondOfPlayingTHasMovedByAboutOneSecond)
{
    Programm p;
    bereit(p);
    QElapsedTimer uhr;
    QTest::mouseClick(p->B_abspielen, Qt::LeftButton);
    uhr.start();
    ASSERT_TRUE(p->Form.spielt());
    QTest::qWait(1000);
    const double sekunden = uhr.elapsed() / 1000.0;
    // One position per 20 ms from the first tick: never ahead of the clock; behind it
    // by the first tick's wait and the last one's, which a busy machine makes longer.
    EXPECT_LE(plot::bild.zeit_pos, sekunden * 50 + 1) << sekunden << " s";
    EXPECT_GE(plot::bild.zeit_pos, sekunden * 50 - 15) << sekunden << " s";
    EXPECT_EQ(p->TB_zeit->value(), plot::bild.zeit_pos);
    QTest::mouseClick(p->B_abspielen, Qt::LeftButton);
    EXPECT_FALSE(p->Form.spielt());
    const int angehalten = plot::bild.zeit_pos;
    QTest::qWait(100);
    EXPECT_EQ(plot::bild.zeit_pos, angehalten);
}

TEST(Abspielknopf, TheTrackBarTakenWithTheMouseOrAKeyStopsIt)
{
    const struct {
        const char* name;
        void (*eingabe)(Programm&);
    } faelle[] = {
        {"the thumb pressed", [](Programm& p) { p->TB_zeit->setSliderDown(true); }},
        {"an arrow key", [](Programm& p) { QTest::keyClick(p->TB_zeit, Qt::Key_Left); }},
        {"Ctrl+I", [](Programm& p) { QTest::keyClick(p.form.get(), Qt::Key_I, Qt::ControlModifier); }},
    };
    for (const auto& f : faelle) {
        Programm p;
        bereit(p);
        QApplication::setActiveWindow(p.form.get());
        p->TB_zeit->setFocus();
        QTest::keyClick(p->TB_zeit, Qt::Key_Space);
        ASSERT_TRUE(p->Form.spielt()) << f.name;
        f.eingabe(p);
        EXPECT_FALSE(p->Form.spielt()) << f.name;
        EXPECT_FALSE(p->B_abspielen->isChecked()) << f.name;
    }
}

TEST(Abspielknopf, ItsIconIsATriangleWhileStoppedAndTwoBarsWhilePlaying)
{
    Programm p;
    const QIcon symbol = p->B_abspielen->icon();
    const QImage aus = symbol.pixmap(QSize(16, 16), 1, QIcon::Normal, QIcon::Off).toImage();
    const QImage an = symbol.pixmap(QSize(16, 16), 1, QIcon::Normal, QIcon::On).toImage();
    const auto deckend = [](const QImage& b, int x, int y) { return qAlpha(b.pixel(x, y)) > 200; };
    // The triangle: wide at its left edge, a point at the right, nothing above the point.
    EXPECT_TRUE(deckend(aus, 5, 3));
    EXPECT_TRUE(deckend(aus, 5, 12));
    EXPECT_TRUE(deckend(aus, 12, 8));
    EXPECT_FALSE(deckend(aus, 12, 3));
    // The bars: two columns with a gap between them.
    EXPECT_TRUE(deckend(an, 5, 3));
    EXPECT_TRUE(deckend(an, 11, 12));
    EXPECT_FALSE(deckend(an, 8, 8));
}

} // namespace
