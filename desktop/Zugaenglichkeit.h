#pragma once
// The window as assistive technology reads it (screen readers through AT-SPI): names
// and descriptions of the controls, the drawing area as an accessible graphic whose
// name says in words what the four diagrams show, the track bar's value in seconds
// with its time as text, and the announcements after each redraw: a value change on
// the track bar, a name change on the graphic; while keys repeat at most one every
// 300 ms, and always the final state.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

class QFocusFrame;
class QPushButton;
class QSlider;
class QWidget;

namespace kivora::desktop {

class Hauptfenster;

class Zugaenglichkeit {
public:
    /// Shortest time between two announcements, in milliseconds.
    static constexpr int abstand_ms = 300;

    /// Names the form's controls and lays the graphic over its drawing area.
    explicit Zugaenglichkeit(Hauptfenster& form);
    ~Zugaenglichkeit();
    Zugaenglichkeit(const Zugaenglichkeit&) = delete;
    Zugaenglichkeit& operator=(const Zugaenglichkeit&) = delete;

    /// The picture changed (told when a handler that drew has finished): announced at
    /// once, or at the end of the pause after the last announcement.
    void neuGezeichnet();

    /// What the graphic says: the picture as the last redraw left it.
    QString bildbeschreibung() const;

    const QWidget* bild() const { return bild_; }
    const QSlider* regler() const { return regler_; }
    const QPushButton* abspielknopf() const { return abspielknopf_; }

private:
    void melden();

    const Hauptfenster& form_;
    QPointer<QSlider> regler_;
    QPointer<QPushButton> abspielknopf_;
    QPointer<QWidget> bild_;       ///< child of the form, over the drawing area
    QPointer<QFocusFrame> rahmen_; ///< around the focused control where the style shows little
    QTimer takt_;
    QElapsedTimer seit_meldung_;
    bool ausstehend_ = false;
    QString gemeldetes_bild_;
    int gemeldete_position_ = 0;
};

} // namespace kivora::desktop
