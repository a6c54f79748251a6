// Thousands of user actions in random order: whatever the order, no error report,
// the time follows the track bar, at most one signal is folded, the track bar can be
// used exactly while one is, and the memo shows the lines the behaviour holds.

#include "tests/desktop/Programm.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

using namespace kivora;
using namespace kivora::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int aktionen = 1000; // the sanitizer run is some twenty times slower
#else
constexpr int aktionen = 10000;
#endif

TEST(Zufall, ManyUserActionsKeepTheStateConsistent)
{
    Programm p;
    std::mt19937 zufall(20261215);
    const auto wahl = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    const QStringList texte = {QStringLiteral(" "), QStringLiteral("x"), QStringLiteral(" Nr"), QStringLiteral(" Nr. 3"),
                               QString(), QStringLiteral("nr. 2"), QStringLiteral("Nr. 1")};
    const Qt::Key tasten[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

    for (int i = 0; i < aktionen; ++i) {
        std::string was;
        switch (wahl(6)) {
        case 0:
            was = "pick";
            p->CB_bsp->waehlen(wahl(3));
            break;
        case 1:
            was = "type";
            p->CB_bsp->tippen(texte[wahl(static_cast<int>(texte.size()))]);
            break;
        case 2:
            was = "fold";
            p->RG_klapp->waehlen(wahl(2));
            break;
        case 3:
            was = "slide";
            p->TB_zeit->setValue(wahl(501) - 250);
            break;
        case 4:
            was = "key";
            if (p->TB_zeit->isVisible()) {
                p->TB_zeit->setFocus();
                QTest::keyClick(p->TB_zeit, tasten[wahl(6)]);
            }
            break;
        default:
            was = "repaint";
            p->repaint();
            break;
        }
        ASSERT_TRUE(p.dialoge.fehler().empty()) << "action " << i << " (" << was << "): " << p.dialoge.fehler()[0];
        ASSERT_EQ(plot::bild.zeit_pos, p->TB_zeit->value()) << "action " << i << " (" << was << ")";
        ASSERT_FALSE(plot::bild.klapp_e && plot::bild.klapp_g) << "action " << i;
        ASSERT_EQ(!p->TB_zeit->isHidden(), plot::bild.klapp_e || plot::bild.klapp_g) << "action " << i << " (" << was << ")";
        ASSERT_EQ(plot::bild.bsp_nr, p->CB_bsp->ItemIndex() + 1) << "action " << i << " (" << was << ")";
        // The memo shows the lines the window's behaviour holds.
        ASSERT_EQ(p->M_bsp->Text().toStdString(), p->Form.M_bsp.Text()) << "action " << i << " (" << was << ")";
    }
}

} // namespace
