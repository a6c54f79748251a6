#pragma once
// The screen as the window sees it: its size (a test may set one), and the
// application-wide mouse pointer.

#include "core/fenster/Port.h"

#include <QSize>

#include <optional>

namespace kivora::desktop {

/// Size of the primary screen in pixels, or the size a test has set.
QSize Bildschirmgroesse();
void bildschirmgroesseVorgeben(std::optional<QSize> groesse);

using fenster::Mauszeiger;
void mauszeigerSetzen(Mauszeiger z);
Mauszeiger mauszeiger();

} // namespace kivora::desktop
