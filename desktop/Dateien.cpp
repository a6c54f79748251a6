/*
 * Looks up names and writes new files through system calls, so that `errno` gives the exact reason
 * for a failure. Both public functions encode the path for the file system and turn failures into
 * run-time errors with the cleaned absolute path.
 */
#include "desktop/Dateien.h"

#include "core/basis/Laufzeitfehler.h"
#include "core/fenster/Texte.h"
#include "desktop/Umwandlung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kivora::desktop {

namespace {

std::string vollerPfad(const std::string& pfad)
{
    return QDir::cleanPath(QFileInfo(qText(pfad)).absoluteFilePath()).toStdString();
}

std::string grund(int fehler)
{
    return QString::fromLocal8Bit(std::strerror(fehler)).toStdString();
}

[[noreturn]] void nichtErstellbar(const std::string& pfad, int fehler)
{
    throw basis::Laufzeitfehler(fenster::DateiNichtErstellbar(vollerPfad(pfad), grund(fehler)));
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

bool namensbelegt(const std::string& pfad)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(qText(pfad));
    // `lstat` looks at a link itself, not its target, so a broken link still counts as taken.
    if (::lstat(name.constData(), &info) == 0)
        return true;
    // Saved at once, since building the message makes further calls that may change `errno`.
    const int fehler = errno;
    if (fehler == ENOENT)
        return false;
    throw basis::Laufzeitfehler(fenster::DateiNichtPruefbar(vollerPfad(pfad), grund(fehler)));
}

void exklusivSchreiben(const std::string& pfad, const std::vector<std::uint8_t>& daten)
{
    const QByteArray name = QFile::encodeName(qText(pfad));
    // `O_EXCL` makes the existence test and the creation one step, so a file appearing after an
    // earlier `namensbelegt` is still not overwritten.
    Deskriptor d{::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644)};
    if (d.fd < 0)
        nichtErstellbar(pfad, errno);
    std::size_t geschrieben = 0;
    // A write may take only part of the data: of 10000 bytes, after 4096 the next call starts at
    // 4096 and offers 5904.
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(d.fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no `errno`, so it is reported as a full disk.
            const int fehler = n < 0 ? errno : ENOSPC;
            ::unlink(name.constData()); // ours: created exclusively above
            nichtErstellbar(pfad, fehler);
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    // Closed by hand because some file systems report a write error only here; `fd` then becomes
    // −1 so that the destructor does not close it again.
    if (::close(d.fd) != 0) {
        const int fehler = errno;
        d.fd = -1;
        ::unlink(name.constData());
        nichtErstellbar(pfad, fehler);
    }
    d.fd = -1;
}

} // namespace kivora::desktop
