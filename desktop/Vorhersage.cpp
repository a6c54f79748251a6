#include "desktop/Vorhersage.h"

#include "core/fenster/Aufbau.h"
#include "core/plot/Vorhersage.h"
#include "desktop/Hauptfenster.h"
#include "desktop/Umwandlung.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace kivora::desktop {

namespace {

template <typename T>
T* finden(const Hauptfenster& f, const std::string& name)
{
    return f.findChild<T*>(qText(name));
}

} // namespace

Vorhersageansicht::Vorhersageansicht(Hauptfenster& fenster) : fenster_(fenster)
{
    const fenster::Steuerelement& schalter = fenster::steuerelement("B_vorhersage");
    umschalter_ = finden<QPushButton>(fenster, schalter.name);
    pruefen_ = finden<QPushButton>(fenster, "B_pruefen");
    panel_ = finden<QWidget>(fenster, fenster::vorhersagePanel);
    urteil_ = finden<QLabel>(fenster, fenster::vorhersageUrteil);
    for (std::size_t k = 0; k < felder_.size(); ++k) {
        felder_[k] = finden<QLineEdit>(fenster, fenster::vorhersageFelder[k]);
        fehler_[k] = finden<QLabel>(fenster, fenster::vorhersageFehler[k]);
        // Every edit goes to the core; Enter in a field checks, as "Prüfen" does.
        QObject::connect(felder_[k], &QLineEdit::textEdited, felder_[k],
                         [this, k](const QString& text) { fenster_.Form.vorhersageBearbeitet(static_cast<int>(k), stdText(text)); });
        QObject::connect(felder_[k], &QLineEdit::returnPressed, pruefen_, &QPushButton::click);
    }

    // The core decides whether the mode is on; the button shows what it is told.
    const auto umschalten = [this] {
        fenster_.Form.vorhersageGewaehlt();
        umschalter_->setChecked(plot::vorhersage_an);
    };
    QObject::connect(umschalter_, &QPushButton::clicked, umschalter_, umschalten);
    QObject::connect(pruefen_, &QPushButton::clicked, pruefen_, [this] {
        // The verdict stands under the button the focus is on; the window's announcement
        // says it.
        pruefen_->setFocus();
        fenster_.Form.pruefenGewaehlt();
    });
}

void Vorhersageansicht::zeigen(const fenster::Vorhersageform& form)
{
    umschalter_->setChecked(form.an);
    panel_->setVisible(form.an);
    for (const std::string& name : fenster::vorhersageVerdeckt)
        if (QWidget* w = finden<QWidget>(fenster_, name))
            w->setVisible(!form.an);
    for (std::size_t k = 0; k < felder_.size(); ++k) {
        const QString text = qText(form.felder[k]);
        if (felder_[k]->text() != text)
            felder_[k]->setText(text);
        fehler_[k]->setText(qText(form.fehler[k]));
        const fenster::Steuerelement& s = fenster::steuerelement(fenster::vorhersageFelder[k]);
        // Set only when it changes: each setting is an event to assistive technology.
        const QString beschreibung = qText(s.zugangsbeschreibung + (form.fehler[k].empty() ? "" : ". " + form.fehler[k]));
        if (felder_[k]->accessibleDescription() != beschreibung)
            felder_[k]->setAccessibleDescription(beschreibung);
    }
    urteil_->setText(qText(form.urteil));
}

} // namespace kivora::desktop
