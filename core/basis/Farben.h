#pragma once
// Colours as the drawing speaks of them: an RGB triple, and the classic named colours.
// The drawing code names colours only through these constants and the colour roles
// built on them; a front-end turns them into its own colour type.

#include <cstdint>
#include <string>

namespace kivora::basis {

struct TColor {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const TColor&) const = default;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clPurple{128, 0, 128};
inline constexpr TColor clSilver{192, 192, 192};
inline constexpr TColor clGray{128, 128, 128};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clAqua{0, 255, 255};
inline constexpr TColor clFuchsia{255, 0, 255};
inline constexpr TColor clLime{0, 255, 0};
inline constexpr TColor clSkyBlue{166, 202, 240};

/// "#rrggbb", lower case.
std::string farbText(const TColor& c);

} // namespace kivora::basis
