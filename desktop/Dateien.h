#pragma once
// The capture's files on the desktop: whether a name is taken, and writing a new file
// without ever replacing one that exists.

#include <cstdint>
#include <string>
#include <vector>

namespace kivora::desktop {

/// True when anything of that name exists: a file, a directory, a link (even a broken
/// one), whether or not it can be read. Any other failure to look (a folder that cannot
/// be searched) is a run-time error naming the full path and the system's reason.
bool namensbelegt(const std::string& pfad);

/// Creates `pfad` exclusively and writes `daten` into it. When the file cannot be
/// created or written, no partial file remains and a run-time error names the full
/// path and the system's reason.
void exklusivSchreiben(const std::string& pfad, const std::vector<std::uint8_t>& daten);

} // namespace kivora::desktop
