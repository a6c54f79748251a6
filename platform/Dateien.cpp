/*
 * Encodes images as BMP in memory and writes bytes to a file that must not exist yet. A failed
 * write or close removes the partial file, then throws a `Laufzeitfehler` with the absolute path
 * and the system's reason.
 */
#include "Dateien.h"

#include "Laufzeitfehler.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kivora::platform {

namespace {

[[noreturn]] void nichtErstellbar(const QString& pfad, int fehler)
{
    throw Laufzeitfehler(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
                             .arg(QDir::cleanPath(QFileInfo(pfad).absoluteFilePath()),
                                  QString::fromLocal8Bit(std::strerror(fehler))));
}

/// Closes the descriptor however the write ends.
struct Deskriptor {
    int fd;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QByteArray alsBmp(const QImage& bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "BMP");
    return daten;
}

bool namensbelegt(const QString& pfad)
{
    struct stat info {};
    // `lstat` does not follow links, so a dangling link counts as taken, as does any failure other
    // than ENOENT.
    return ::lstat(QFile::encodeName(pfad).constData(), &info) == 0 || errno != ENOENT;
}

void exklusivSchreiben(const QString& pfad, const QByteArray& daten)
{
    const QByteArray name = QFile::encodeName(pfad);
    // O_EXCL makes check and creation one step: a name taken in the meantime fails here instead of
    // being overwritten.
    Deskriptor d{::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644)};
    if (d.fd < 0)
        nichtErstellbar(pfad, errno);
    qsizetype geschrieben = 0;
    while (geschrieben < daten.size()) {
        // May accept only part of the data, so the loop resumes at the offset reached.
        const ssize_t n = ::write(d.fd, daten.constData() + geschrieben, static_cast<size_t>(daten.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Saved before `unlink` can change errno; a zero return sets none, hence ENOSPC.
            const int fehler = n < 0 ? errno : ENOSPC;
            ::unlink(name.constData()); // ours: created exclusively above
            nichtErstellbar(pfad, fehler);
        }
        geschrieben += n;
    }
    if (::close(d.fd) != 0) {
        const int fehler = errno;
        // Keeps the destructor from closing the descriptor a second time.
        d.fd = -1;
        ::unlink(name.constData());
        nichtErstellbar(pfad, fehler);
    }
    d.fd = -1;
}

} // namespace kivora::platform
