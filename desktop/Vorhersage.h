#pragma once
// Predict, then check, on the desktop: the toggle "Vorhersage" with its key, the form's
// fields, the lines under them, "Prüfen" and the verdict, all made from the window's
// description (core/fenster/Aufbau.h) by the window; this wires them to the behaviour and
// shows what it is told (`fenster::Vorhersageform`). What a screen reader hears of it as
// it changes (the mode, a field's error, the verdict) is the window's announcement
// (`fenster::Ansage`).

#include "core/fenster/Port.h"

#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kivora::desktop {

class Hauptfenster;

class Vorhersageansicht {
public:
    /// Finds the prediction's widgets among the window's and connects them.
    explicit Vorhersageansicht(Hauptfenster& fenster);

    /// Shows the form as the behaviour wants it.
    void zeigen(const fenster::Vorhersageform& form);

private:
    Hauptfenster& fenster_;
    QPointer<QPushButton> umschalter_, pruefen_;
    QPointer<QWidget> panel_;
    std::array<QPointer<QLineEdit>, 4> felder_;
    std::array<QPointer<QLabel>, 4> fehler_;
    QPointer<QLabel> urteil_;
};

} // namespace kivora::desktop
