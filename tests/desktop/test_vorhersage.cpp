// Predict, then check on the desktop, driven as a keyboard user and read as assistive
// technology reads it: the controls found by role and name, from the toggle to the verdict.

#include "core/basis/Zahlenformat.h"
#include "core/plot/Vorhersage.h"
#include "desktop/Umwandlung.h"
#include "tests/desktop/Programm.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace kivora;
using namespace kivora::test;

namespace {

/// The visible control of that role and name in the window's accessible tree.
QObject* finden(QWidget* fenster, QAccessible::Role rolle, const QString& name)
{
    std::vector<QAccessibleInterface*> offen{QAccessible::queryAccessibleInterface(fenster)};
    while (!offen.empty()) {
        QAccessibleInterface* i = offen.back();
        offen.pop_back();
        if (!i)
            continue;
        if (i->role() == rolle && i->text(QAccessible::Name) == name && !i->state().invisible)
            return i->object();
        for (int k = 0; k < i->childCount(); ++k)
            offen.push_back(i->child(k));
    }
    return nullptr;
}

TEST(Vorhersage, FromTheToggleToTheVerdictByKeyboard)
{
    const LocaleScope komma{QLocale(QLocale::German)};
    Programm p;
    p.form->show();
    QApplication::setActiveWindow(p.form.get());
    p->CB_bsp->waehlen(2);
    p->RG_klapp->waehlen(1);
    ASSERT_EQ(finden(p.form.get(), QAccessible::EditableText, QStringLiteral("Extremwert")), nullptr);

    // Ctrl+P turns the mode on: the toggle pressed, the fields there, the result unprinted.
    QTest::keyClick(p.form.get(), Qt::Key_P, Qt::ControlModifier);
    // A toggle is read as a check box, whose state a screen reader says with it.
    auto* schalter = qobject_cast<QPushButton*>(finden(p.form.get(), QAccessible::CheckBox, QStringLiteral("Vorhersage")));
    ASSERT_NE(schalter, nullptr);
    EXPECT_TRUE(schalter->isChecked());
    const QAccessible::State zustand = QAccessible::queryAccessibleInterface(schalter)->state();
    EXPECT_TRUE(zustand.checkable && zustand.checked);
    EXPECT_TRUE(plot::ergebnis_text.empty());
    EXPECT_FALSE(p->M_bsp->isVisible()); // the example's text would tell the answer

    const struct {
        const char* name;
        const char* eingabe;
    } felder[] = {{"Beginn", "0"}, {"Extremwert", "x"}, {"Zeitpunkt des Extremwerts", "2,5"}, {"Ende", "1,1"}};
    for (const auto& f : felder) {
        auto* feld = qobject_cast<QLineEdit*>(finden(p.form.get(), QAccessible::EditableText, QString::fromUtf8(f.name)));
        ASSERT_NE(feld, nullptr) << f.name;
        feld->setFocus();
        QTest::keyClicks(feld, QString::fromUtf8(f.eingabe));
    }
    // The line under the field that holds no number says so.
    auto* fehler = p.form->findChild<QLabel*>(QStringLiteral("F_extremwert"));
    EXPECT_FALSE(fehler->text().isEmpty());

    // Enter in the last field checks, as "Prüfen" does; the verdict is shown under the
    // focused button (the window's announcement says it).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* pruefen = qobject_cast<QPushButton*>(finden(p.form.get(), QAccessible::Button, QStringLiteral("Prüfen")));
    ASSERT_NE(pruefen, nullptr);
    EXPECT_TRUE(pruefen->hasFocus());
    const QString urteil = p.form->findChild<QLabel*>(QStringLiteral("L_urteil"))->text();
    EXPECT_TRUE(urteil.startsWith(QStringLiteral("Vorhersage geprüft: 3 von 4 richtig.")));
    EXPECT_TRUE(urteil.contains(QStringLiteral("Extremwert: keine gültige Eingabe, richtig wäre 13,77 V bei t = 2,50 s.")));
    EXPECT_EQ(plot::ergebnis_text, "a(t = 0,00s ) = 0,00V");

    // Off again: the normal picture and the example's text.
    schalter->setFocus();
    QTest::keyClick(schalter, Qt::Key_Space);
    EXPECT_FALSE(schalter->isChecked());
    EXPECT_TRUE(p->M_bsp->isVisible());
    EXPECT_EQ(finden(p.form.get(), QAccessible::EditableText, QStringLiteral("Extremwert")), nullptr);
}

TEST(Grenzen, CtrlGShowsThePanelOverTheExplanationAndUnderThePredictionsForm)
{
    const LocaleScope komma{QLocale(QLocale::German)};
    Programm p;
    p.form->show();
    QApplication::setActiveWindow(p.form.get());
    p->CB_bsp->waehlen(2);
    p->RG_klapp->waehlen(0);
    auto* panel = p.form->findChild<QWidget*>(QStringLiteral("P_grenzen"));
    auto* text = p.form->findChild<QLabel*>(QStringLiteral("L_grenzen"));
    auto* erklaerung = p.form->findChild<QWidget*>(QStringLiteral("Panel2"));
    auto* anleitung = p.form->findChild<QWidget*>(QStringLiteral("P_text1"));
    ASSERT_TRUE(panel && text && erklaerung && anleitung);
    EXPECT_FALSE(panel->isVisible());

    QTest::keyClick(p.form.get(), Qt::Key_G, Qt::ControlModifier);
    auto* schalter = qobject_cast<QPushButton*>(finden(p.form.get(), QAccessible::CheckBox, QStringLiteral("Grenzen")));
    ASSERT_NE(schalter, nullptr);
    EXPECT_TRUE(schalter->isChecked());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(erklaerung->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(643, 50, 373, 161));
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("Grenzen und Fälle: Fall 2\nFall 1: t < 0 s:"))) << text->text().toStdString();

    // Both on: the panel under the form, at the instruction's place, only what holds at t.
    QTest::keyClick(p.form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(panel->geometry(), QRect(643, 447, 373, 68));
    EXPECT_FALSE(anleitung->isVisible());
    EXPECT_EQ(text->text(), QStringLiteral("Grenzen und Fälle: Fall 2\na(t) = ∫ g(τ)·e(t − τ) dτ, τ von 0 bis t"));

    // The limits off: the prediction's form still covers the explanation.
    schalter->setFocus();
    QTest::keyClick(schalter, Qt::Key_Space);
    EXPECT_FALSE(schalter->isChecked());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(erklaerung->isVisible());
    EXPECT_TRUE(anleitung->isVisible());
    QTest::keyClick(p.form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(erklaerung->isVisible());
}

TEST(Vorhersage, EnterAfterCtrlPInTheFormPressesTheToggleAndNeverQuits)
{
    // Own signals, e folded; a number typed into "Beginn", or Enter in it (the focus then on
    // "Prüfen"); then Ctrl+P hides the form with the focus in it, and Enter follows.
    for (const bool geprueft : {false, true}) {
        SCOPED_TRACE(geprueft ? "after Enter in the field" : "typing in the field");
        Programm p;
        p.form->show();
        QApplication::setActiveWindow(p.form.get());
        p->CB_bsp->waehlen(3);
        p->RG_klapp->waehlen(0);
        QTest::keyClick(p.form.get(), Qt::Key_P, Qt::ControlModifier);
        auto* beginn = qobject_cast<QLineEdit*>(finden(p.form.get(), QAccessible::EditableText, QStringLiteral("Beginn")));
        ASSERT_NE(beginn, nullptr);
        beginn->setFocus();
        QTest::keyClicks(beginn, QStringLiteral("1"));
        if (geprueft)
            QTest::keyClick(beginn, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        auto* schalter = qobject_cast<QPushButton*>(finden(p.form.get(), QAccessible::CheckBox, QStringLiteral("Vorhersage")));
        ASSERT_NE(schalter, nullptr);
        EXPECT_FALSE(schalter->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), schalter);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(p.form->isVisible());
        EXPECT_TRUE(schalter->isChecked()); // Enter pressed the toggle: the mode is on again
    }
}

} // namespace

namespace {

TEST(Uebung, ASeriesByRoleAndNameFromTheToggleToTheSummary)
{
    const LocaleScope komma{QLocale(QLocale::German)};
    Programm p;
    p.form->show();
    QApplication::setActiveWindow(p.form.get());
    auto* uebung = qobject_cast<QPushButton*>(finden(p.form.get(), QAccessible::CheckBox, QStringLiteral("Übung")));
    ASSERT_NE(uebung, nullptr);
    EXPECT_EQ(finden(p.form.get(), QAccessible::Button, QStringLiteral("Nächste Aufgabe")), nullptr);
    uebung->click();
    EXPECT_TRUE(uebung->isChecked());
    auto* vorhersage = qobject_cast<QPushButton*>(finden(p.form.get(), QAccessible::CheckBox, QStringLiteral("Vorhersage")));
    ASSERT_NE(vorhersage, nullptr);
    EXPECT_TRUE(vorhersage->isChecked());
    auto* titel = p.form->findChild<QLabel*>(QStringLiteral("L_uebung_titel"));
    auto* formeln = p.form->findChild<QLabel*>(QStringLiteral("L_uebung_formeln"));
    ASSERT_TRUE(titel && formeln && titel->isVisible());
    const std::uint32_t same = p->Form.uebung()->same;
    EXPECT_EQ(titel->text(), QStringLiteral("Aufgabe 1 von 5, Serie %1").arg(same));
    EXPECT_TRUE(formeln->text().startsWith(QStringLiteral("e(t) = ")));
    EXPECT_FALSE(p.form->findChild<QWidget*>(QStringLiteral("E_e"))->isVisible()); // not to be edited

    // Ctrl+P cannot hide the form before "Prüfen".
    QTest::keyClick(p.form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(vorhersage->isChecked());
    p->RG_klapp->waehlen(1);
    const QString beginn = QString::fromStdString(basis::format2f(*plot::merkmale().beginn));
    auto* weiter = qobject_cast<QPushButton*>(finden(p.form.get(), QAccessible::Button, QStringLiteral("Nächste Aufgabe")));
    ASSERT_NE(weiter, nullptr);
    for (int nr = 1; nr <= 5; ++nr) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(titel->text(), QStringLiteral("Aufgabe %1 von 5, Serie %2").arg(nr).arg(same));
        auto* feld = qobject_cast<QLineEdit*>(finden(p.form.get(), QAccessible::EditableText, QStringLiteral("Beginn")));
        ASSERT_NE(feld, nullptr);
        if (nr == 1) {
            feld->setFocus();
            QTest::keyClicks(feld, beginn);
            QTest::keyClick(feld, Qt::Key_Return);
            EXPECT_TRUE(p.form->findChild<QLabel*>(QStringLiteral("L_urteil"))
                            ->text()
                            .startsWith(QStringLiteral("Vorhersage geprüft: 1 von 4 richtig.")));
        } else {
            EXPECT_TRUE(feld->hasFocus()); // "Nächste Aufgabe" goes on to the first field
        }
        weiter->click();
    }
    EXPECT_TRUE(titel->text().startsWith(QStringLiteral("Serie beendet: 1 von 20 Zahlen richtig.")));
    EXPECT_EQ(weiter->text(), QStringLiteral("Neue Serie"));

    // The toggle again leaves the series.
    uebung->click();
    EXPECT_FALSE(uebung->isChecked());
    EXPECT_FALSE(titel->isVisible());
    EXPECT_FALSE(weiter->isVisible());
    EXPECT_FALSE(vorhersage->isChecked());
}

} // namespace
