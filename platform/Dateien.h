#pragma once
// Writing files without ever replacing one that exists.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kivora::platform {

/// The image as a Windows BMP file's bytes.
QByteArray alsBmp(const QImage& bild);

/// True when anything of that name exists: a file, a directory, a link (even a
/// broken one), whether or not it can be read.
bool namensbelegt(const QString& pfad);

/// Creates `pfad` exclusively and writes `daten` into it. When the file cannot be
/// created or written, no partial file remains and a run-time error names the full
/// path and the system's reason.
void exklusivSchreiben(const QString& pfad, const QByteArray& daten);

} // namespace kivora::platform
