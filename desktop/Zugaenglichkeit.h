#pragma once
// The window as assistive technology reads it (screen readers through AT-SPI): the one
// accessibility factory of the desktop, which gives each control its interface
// (desktop/Zugangsschnittstellen.h), names and descriptions of the controls as the
// window's description in the core gives them (core/fenster/Aufbau.h), the drawing
// area as an accessible graphic whose name says in words what the four diagrams show,
// the track bar's value in seconds with its time as text, and the announcements after
// each redraw, paced by the core's `fenster::Ansagetakt`: a change of the track bar's
// time text and of the graphic's name for tools that read them, and what a screen
// reader says of the change (the core's `fenster::Ansage`) as a notification, which
// screen readers speak as it appears (Qt's name and description change events carry
// no text they could speak); two notifications take turns.
#include "core/fenster/Ansage.h"
#include "core/fenster/Ansagetakt.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTimer>

#include <array>
#include <vector>

class QFocusFrame;
class QWidget;

namespace kivora::desktop {

class Hauptfenster;

/// Installs the desktop's accessibility factory, once per process. The classic controls
/// call it as they are made (a label is a static text even in a window of its own), the
/// window's accessibility when it starts.
void zugangEinrichten();

class Zugaenglichkeit {
public:
    /// Names the form's controls and makes its drawing area a graphic.
    explicit Zugaenglichkeit(Hauptfenster& form);
    ~Zugaenglichkeit();
    Zugaenglichkeit(const Zugaenglichkeit&) = delete;
    Zugaenglichkeit& operator=(const Zugaenglichkeit&) = delete;

    /// The picture changed (told when a handler that drew has finished): announced when
    /// the pace allows.
    void neuGezeichnet();

    /// What the graphic says: the picture as the last redraw left it.
    QString bildbeschreibung() const;

    const QWidget* bild() const { return bild_; }
    const QSlider* regler() const { return regler_; }
    const QPushButton* abspielknopf() const { return abspielknopf_; }
    bool istPanel(const QObject* o) const;
    /// Which of the two notifications `o` is, or -1.
    int ansagerNummer(const QObject* o) const;
    const QWidget* beispielbox() const { return beispielbox_; }
    /// What notification `nummer` says: the last announcement or the one before.
    QString ansage(int nummer) const { return ansagen_[static_cast<std::size_t>(nummer)]; }

private:
    void melden();
    void sprechen();

    const Hauptfenster& form_;
    QPointer<QSlider> regler_;
    QPointer<QWidget> beispielbox_;
    QPointer<QPushButton> abspielknopf_;
    QPointer<QWidget> bild_;       ///< the form's stand-in for its drawing area
    std::vector<QPointer<QWidget>> panels_; ///< the window's panels, groups to assistive technology
    QPointer<QFocusFrame> rahmen_; ///< around the focused control where the style shows little
    fenster::Ansagetakt meldetakt_; ///< the pace of the value and description events
    QTimer meldewecker_;     ///< the wait the pace asks for
    QElapsedTimer uhr_; ///< the pace's clock
    QString gemeldetes_bild_;
    int gemeldete_position_ = 0;
    /// The notifications: invisible, the one for an announcement shown anew with it, the
    /// other hidden. They take turns: a screen reader that has fallen behind skips an
    /// appearance of a notification that appeared again since, so with one the start of
    /// playing was lost when the next announcement came before the reader got to it.
    std::array<QPointer<QWidget>, 2> ansager_;
    std::array<QString, 2> ansagen_;
    int naechsterAnsager_ = 0;
    fenster::Sprecher sprecher_; ///< what to announce, and when
    QTimer sprechwecker_;        ///< the wait the announcements' pace asks for
};

} // namespace kivora::desktop
