#pragma once
// What each control of the window tells assistive technology, as Qt's accessibility
// interfaces: a label is a static text named by its words, the example box keeps its
// name and has its item as value, the items of its list can be chosen through their
// action as with the mouse, the track bar's value is the time in seconds, the play
// button is a button that stays pressed, a toggle a check box, and the drawing
// area and the announcer are named by what they say now. Each function makes a new
// interface that Qt then owns; the one accessibility factory that decides which
// control gets which is in desktop/Zugaenglichkeit.cpp.

#include <QString>

#include <functional>

class QAbstractItemView;
class QAccessibleInterface;
class QComboBox;
class QPushButton;
class QSlider;
class QWidget;

namespace kivora::desktop {

class KlassikComboBox;
class KlassikLabel;

/// A static text whose name is the label's text, runs of spaces as one (unless the
/// label has an accessible name of its own).
QAccessibleInterface* labelZugang(KlassikLabel* label);

/// The combo box's list: one item per entry, whether the list is open or not. Each
/// item's action picks it as a click in the list does.
QAccessibleInterface* listeZugang(QAbstractItemView* liste, KlassikComboBox* box);

/// The example box: it keeps its name while an item is chosen; the item is its value.
QAccessibleInterface* kombiZugang(QComboBox* box);

/// The track bar: its value is the time in seconds, its description the time as text.
QAccessibleInterface* reglerZugang(QSlider* regler);

/// True while the track bar's value is being set through its interface.
bool eigenesWertereignis();

/// The play button: a push button that stays pressed while t plays, checked then; its
/// action presses it, as a click does.
QAccessibleInterface* abspielZugang(QPushButton* knopf);

/// A toggle of the window ("Vorhersage"): a check box to assistive technology, checked
/// while its mode is on, so that a screen reader says its state with it (this Qt has no
/// toggle-button role; a push button's state is not said); its action presses it.
QAccessibleInterface* umschalterZugang(QPushButton* knopf);

/// The drawing area: a graphic whose name is what `name` says when asked.
QAccessibleInterface* bildZugang(QWidget* bild, std::function<QString()> name);

/// The notification of the announcements: its name is what `name` says when asked.
QAccessibleInterface* ansageZugang(QWidget* ansager, std::function<QString()> name);

} // namespace kivora::desktop
