#include "tools/Ausgabe.h"

#include "core/fenster/Startzustand.h"
#include "desktop/Umwandlung.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace kivora::werkzeuge {

namespace {

QString grund(int fehler)
{
    return QString::fromLocal8Bit(std::strerror(fehler));
}

[[noreturn]] void fehlschlag(const QString& pfad, const QString& warum)
{
    throw Ausgabefehler{desktop::qText(katalog::Text::AusgabeNichtSchreibbar).arg(pfad, warum)};
}

[[noreturn]] void fehlschlag(const QString& pfad, int fehler)
{
    fehlschlag(pfad, grund(fehler));
}

/// Closes the descriptor however the write ends.
struct Deskriptor {
    int fd;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    /// Closes now and returns 0 or the error close reported (a delayed write error).
    int schliessen()
    {
        const int r = ::close(fd);
        fd = -1;
        return r == 0 ? 0 : errno;
    }
};

/// A reader that goes away makes a write fail with EPIPE instead of ending the process
/// silently; the previous disposition returns afterwards.
struct OhneSigpipe {
    struct sigaction vorher {};
    OhneSigpipe()
    {
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigemptyset(&ignorieren.sa_mask);
        ::sigaction(SIGPIPE, &ignorieren, &vorher);
    }
    ~OhneSigpipe() { ::sigaction(SIGPIPE, &vorher, nullptr); }
};

// A stop signal (SIGINT, SIGTERM, SIGHUP) while temporary files exist is only noted by
// its handler; the writing thread removes them at its next step and then ends the
// process by the signal's default action (`haltPruefen`). With none, the handler ends
// the process at once. Both are async-signal-safe: the handler reads and writes only
// lock-free atomics and calls only signal() and raise().
constexpr int haltSignale[] = {SIGINT, SIGTERM, SIGHUP};
std::atomic<int> temporaere{0}; ///< counted before the file is made, until it is gone
std::atomic<int> haltSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void halten(int signal)
{
    if (temporaere.load() == 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    haltSignal.store(signal);
}

/// Writes all bytes; 0 or errno. A stop signal that interrupts a blocked write ends it.
int allesSchreiben(int fd, const QByteArray& daten)
{
    qsizetype geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.constData() + geschrieben, static_cast<size_t>(daten.size() - geschrieben));
        if (n < 0 && errno == EINTR && haltSignal.load() != 0)
            return EINTR;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC; // a regular file that takes no more bytes is full
        geschrieben += n;
    }
    return 0;
}

/// The folder part and the last component of a path, as bytes.
std::pair<QByteArray, QByteArray> teilen(const QByteArray& pfad)
{
    const qsizetype schnitt = pfad.lastIndexOf('/');
    if (schnitt < 0)
        return {QByteArray("."), pfad};
    return {schnitt == 0 ? QByteArray("/") : pfad.left(schnitt), pfad.mid(schnitt + 1)};
}

/// The open descriptor that a name of the system's descriptor files stands for
/// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N), or −1. Written through the
/// descriptor itself, the bytes go where it stands: to a pipe, a terminal, or a file the
/// shell opened, after what an appending redirection keeps.
int deskriptorVon(const QString& pfad)
{
    if (pfad == QLatin1String("/dev/stdout"))
        return 1;
    if (pfad == QLatin1String("/dev/stderr"))
        return 2;
    for (const QLatin1String ordner : {QLatin1String("/dev/fd/"), QLatin1String("/proc/self/fd/")}) {
        if (!pfad.startsWith(ordner))
            continue;
        const auto n = fenster::ganzzahlLesen(pfad.mid(ordner.size()).toStdString(), 0, 1 << 20);
        return n ? *n : -1;
    }
    return -1;
}

std::optional<QByteArray> kanonisch(const QByteArray& pfad)
{
    char* r = ::realpath(pfad.constData(), nullptr);
    if (!r)
        return std::nullopt;
    QByteArray ergebnis(r);
    std::free(r);
    return ergebnis;
}

} // namespace

struct Ausgaben::Ziel {
    QString pfad;      ///< as the user named it
    QByteArray ort;    ///< what is written: the resolved file, or the name itself in place
    bool anOrt = false;
    int deskriptor = -1; ///< in place through this open descriptor (/dev/stdout)
    /// Identity for "the same file twice": device and inode of an existing target,
    /// or the canonical path of a new name.
    dev_t geraet = 0;
    ino_t inode = 0;
    QByteArray neuerName;
    mode_t rechte = 0666; ///< of the file written; an existing file's are kept
    QByteArray temporaer; ///< the temporary file beside `ort` while it is not yet renamed
    QByteArray inhalt;    ///< an in-place target's bytes until the commit
    bool geschrieben = false;

    bool gleich(const Ziel& z) const
    {
        if (neuerName.isEmpty() != z.neuerName.isEmpty())
            return false;
        return neuerName.isEmpty() ? geraet == z.geraet && inode == z.inode : neuerName == z.neuerName;
    }
};

namespace {

Ausgaben::Ziel aufloesen(const QString& pfad, mode_t umaske)
{
    Ausgaben::Ziel z;
    z.pfad = pfad;
    const QByteArray name = QFile::encodeName(pfad);
    struct stat info {};
    if (const int fd = deskriptorVon(pfad); fd >= 0) {
        if (::fstat(fd, &info) != 0)
            fehlschlag(pfad, errno);
        if (S_ISDIR(info.st_mode))
            fehlschlag(pfad, EISDIR);
        z.geraet = info.st_dev;
        z.inode = info.st_ino;
        z.ort = name;
        z.anOrt = true;
        z.deskriptor = fd;
        return z;
    }
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            fehlschlag(pfad, errno);
        // A new name: the file is created in its folder, which must exist.
        const auto [ordner, letzter] = teilen(name);
        struct stat o {};
        if (::stat(ordner.constData(), &o) != 0)
            fehlschlag(pfad, errno);
        if (!S_ISDIR(o.st_mode))
            fehlschlag(pfad, ENOTDIR);
        const auto k = kanonisch(ordner);
        if (!k)
            fehlschlag(pfad, errno);
        z.ort = (*k == "/" ? QByteArray() : *k) + '/' + letzter;
        z.neuerName = z.ort;
        z.rechte = 0666 & ~umaske;
        return z;
    }
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0)
        fehlschlag(pfad, desktop::qText(katalog::Text::AusgabeVerweis).arg(grund(errno)));
    if (S_ISDIR(info.st_mode))
        fehlschlag(pfad, EISDIR);
    z.geraet = info.st_dev;
    z.inode = info.st_ino;
    if (S_ISREG(info.st_mode)) {
        // Replaced where it is: a link keeps pointing at the new content.
        const auto k = kanonisch(name);
        if (!k)
            fehlschlag(pfad, errno);
        z.ort = *k;
        z.rechte = info.st_mode & 0777;
    } else {
        z.ort = name;
        z.anOrt = true;
    }
    return z;
}

mode_t umaskeLesen()
{
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

} // namespace

Ausgaben::Ausgaben()
{
    // A signal the caller ignores (nohup's SIGHUP) stays ignored.
    struct sigaction neu {};
    neu.sa_handler = halten;
    sigemptyset(&neu.sa_mask);
    for (const int s : haltSignale) {
        struct sigaction vorher {};
        ::sigaction(s, nullptr, &vorher);
        if (vorher.sa_handler != SIG_IGN)
            ::sigaction(s, &neu, nullptr);
        vorherigeHalte_.push_back(vorher);
    }
}

Ausgaben::~Ausgaben()
{
    aufraeumen();
    for (std::size_t i = 0; i < vorherigeHalte_.size(); ++i)
        ::sigaction(haltSignale[i], &vorherigeHalte_[i], nullptr);
    haltPruefen(); // a signal noted while the last temporary file went away
}

void Ausgaben::aufraeumen()
{
    for (const auto& z : ziele_) {
        if (!z->temporaer.isEmpty()) {
            ::unlink(z->temporaer.constData());
            z->temporaer.clear();
            --temporaere;
        }
    }
}

void Ausgaben::haltPruefen()
{
    const int signal = haltSignal.load();
    if (signal == 0)
        return;
    aufraeumen();
    std::signal(signal, SIG_DFL);
    sigset_t nur;
    sigemptyset(&nur);
    sigaddset(&nur, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &nur, nullptr);
    std::raise(signal);
}

void Ausgaben::anmelden(const QStringList& pfade)
{
    const mode_t umaske = umaskeLesen();
    for (const QString& pfad : pfade) {
        auto z = std::make_unique<Ziel>(aufloesen(pfad, umaske));
        for (const auto& frueher : ziele_)
            if (frueher->gleich(*z))
                throw Ausgabefehler{desktop::qText(katalog::Text::AusgabeDieselbe).arg(frueher->pfad, pfad)};
        ziele_.push_back(std::move(z));
    }
}

Ausgaben::Ziel& Ausgaben::ziel(const QString& pfad)
{
    const auto it = std::find_if(ziele_.begin(), ziele_.end(), [&](const auto& z) { return z->pfad == pfad; });
    if (it == ziele_.end())
        throw std::logic_error("output written without being registered first");
    return **it;
}

void Ausgaben::schreiben(const QString& pfad, const QByteArray& daten)
{
    haltPruefen();
    Ziel& z = ziel(pfad);
    z.geschrieben = true;
    if (z.anOrt) {
        z.inhalt = daten;
        return;
    }
    const auto [ordner, letzter] = teilen(z.ort);
    QByteArray muster = ordner + "/." + letzter + ".XXXXXX";
    ++temporaere;
    Deskriptor d{::mkostemp(muster.data(), O_CLOEXEC)};
    if (d.fd < 0) {
        const int fehler = errno;
        --temporaere;
        fehlschlag(pfad, fehler);
    }
    z.temporaer = muster;
    if (::fchmod(d.fd, z.rechte) != 0)
        fehlschlag(pfad, errno);
    if (const int f = allesSchreiben(d.fd, daten))
        fehlschlag(pfad, f);
    // On disk before the rename, so that the name never shows a partly written file.
    if (::fsync(d.fd) != 0)
        fehlschlag(pfad, errno);
    if (const int f = d.schliessen())
        fehlschlag(pfad, f);
    haltPruefen();
}

void Ausgaben::festschreiben()
{
    haltPruefen();
    {
        const OhneSigpipe ohneSigpipe;
        for (const auto& z : ziele_) {
            if (!z->anOrt || !z->geschrieben)
                continue;
            Deskriptor d{z->deskriptor >= 0 ? ::dup(z->deskriptor)
                                            : ::open(z->ort.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC)};
            if (d.fd < 0 && errno == EINTR)
                haltPruefen();
            if (d.fd < 0)
                fehlschlag(z->pfad, errno);
            if (const int f = allesSchreiben(d.fd, z->inhalt)) {
                haltPruefen();
                fehlschlag(z->pfad, f);
            }
            if (const int f = d.schliessen())
                fehlschlag(z->pfad, f);
        }
    }
    // A signal now is noted and acted on once every frame has its name: all or none.
    for (const auto& z : ziele_) {
        if (z->temporaer.isEmpty())
            continue;
        if (::rename(z->temporaer.constData(), z->ort.constData()) != 0)
            fehlschlag(z->pfad, errno);
        z->temporaer.clear();
        --temporaere;
    }
    haltPruefen();
}

namespace {

/// `name` in the folder of `ausgabe`, spelt as the user spelt that folder.
QString nebenan(const QString& ausgabe, const QString& name)
{
    return ausgabe.left(ausgabe.lastIndexOf(QLatin1Char('/')) + 1) + name;
}

} // namespace

QString bildname(const QString& ausgabe, int nummer)
{
    const QFileInfo info(ausgabe);
    return nebenan(ausgabe, QStringLiteral("%1-%2.%3")
                                .arg(info.completeBaseName())
                                .arg(nummer, 4, 10, QLatin1Char('0'))
                                .arg(info.suffix()));
}

void alteBilderPruefen(const QString& ausgabe, int anzahl)
{
    const QFileInfo info(ausgabe);
    const QString anfang = info.completeBaseName() + QLatin1Char('-');
    const QString ende = QLatin1Char('.') + info.suffix();
    const QString ordner = info.path();
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(QFile::encodeName(ordner).constData()), &::closedir);
    if (!d)
        throw Ausgabefehler{desktop::qText(katalog::Text::AusgabeNichtLesbar).arg(ordner, grund(errno))};
    std::optional<QString> erster;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(d.get());
        if (!e) {
            if (errno != 0)
                throw Ausgabefehler{desktop::qText(katalog::Text::AusgabeNichtLesbar).arg(ordner, grund(errno))};
            break;
        }
        const QString name = QFile::decodeName(e->d_name);
        if (name.size() != anfang.size() + 4 + ende.size() || !name.startsWith(anfang) || !name.endsWith(ende))
            continue;
        const QStringView ziffern = QStringView(name).mid(anfang.size(), 4);
        if (!std::all_of(ziffern.begin(), ziffern.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const int nummer = ziffern.toInt();
        if (nummer >= 1 && nummer <= anzahl)
            continue; // replaced by this sweep
        if (!erster || name < *erster)
            erster = name;
    }
    if (erster)
        throw Ausgabefehler{desktop::qText(katalog::Text::AusgabeAlteBilder)
                                .arg(nebenan(ausgabe, *erster))};
}

bool anOrtZuSchreiben(const QString& pfad)
{
    if (deskriptorVon(pfad) >= 0)
        return true;
    struct stat info {};
    return ::stat(QFile::encodeName(pfad).constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

QByteArray alsPng(const QImage& bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "PNG");
    if (!schreiber.write(bild))
        throw Ausgabefehler{desktop::qText(katalog::Text::AusgabePng).arg(schreiber.errorString())};
    return daten;
}

} // namespace kivora::werkzeuge
