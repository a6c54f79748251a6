#pragma once
// The classic named colours, as RGB. The drawing code speaks of colours only
// through these names and the colour roles built on them.

#include <QColor>

namespace kivora::platform {

using TColor = QColor;

inline const TColor clBlack{0, 0, 0};
inline const TColor clWhite{255, 255, 255};
inline const TColor clRed{255, 0, 0};
inline const TColor clGreen{0, 128, 0};
inline const TColor clBlue{0, 0, 255};
inline const TColor clPurple{128, 0, 128};
inline const TColor clSilver{192, 192, 192};
inline const TColor clGray{128, 128, 128};
inline const TColor clYellow{255, 255, 0};
inline const TColor clAqua{0, 255, 255};
inline const TColor clFuchsia{255, 0, 255};
inline const TColor clLime{0, 255, 0};
inline const TColor clSkyBlue{166, 202, 240};

} // namespace kivora::platform
