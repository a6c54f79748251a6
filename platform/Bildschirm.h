#pragma once
// The screen as the window sees it: its size, where a window of a given size is
// centred, and the application-wide mouse pointer.

#include <QPoint>
#include <QSize>

#include <optional>

namespace kivora::platform {

/// Size of the primary screen in pixels, or the size a test has set.
QSize Bildschirmgroesse();
void bildschirmgroesseVorgeben(std::optional<QSize> groesse);

/// Top-left corner that centres a window of `fenster` on `bildschirm`, leaving 28 px
/// for the task bar; the halves are truncated toward zero.
QPoint zentriert(QSize bildschirm, QSize fenster);

enum class Mauszeiger { Standard, Sanduhr };
void mauszeigerSetzen(Mauszeiger z);
Mauszeiger mauszeiger();

} // namespace kivora::platform
