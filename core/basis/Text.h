#pragma once
// Texts are UTF-8 in std::string throughout the core; drawing works on code points.

#include <string>
#include <string_view>

namespace kivora::basis {

/// The code points of UTF-8 text; a malformed sequence gives U+FFFD for its first byte.
std::u32string alsUtf32(std::string_view utf8);
std::string alsUtf8(std::u32string_view text);

} // namespace kivora::basis
