#pragma once
// Points and rectangles in pixels of the window's client area (logical pixels; a
// surface at device pixel ratio k shows each as k × k device pixels).

namespace kivora::basis {

struct Punkt {
    int x = 0, y = 0;
    constexpr bool operator==(const Punkt&) const = default;
};

/// Left, top, width, height.
struct Rechteck {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    constexpr bool operator==(const Rechteck&) const = default;
};

/// The window's outer size, with its classic frame. The drawing's first rectangle, the
/// background, spans it less its last column (x 0..1022, y 0..767).
inline constexpr int fensterbreite = 1024, fensterhoehe = 768;

} // namespace kivora::basis
