#pragma once
// The capture's file format: a Windows BMP with a 40-byte information header, 24 bits
// per pixel, rows from the bottom, each padded to four bytes — the same bytes on the
// desktop and in the browser.

#include "core/fenster/Port.h"

#include <cstdint>
#include <vector>

namespace kivora::fenster {

std::vector<std::uint8_t> alsBmp(const Aufnahme& bild);

} // namespace kivora::fenster
