// What the renderer does to the names it is told to write, the program's start
// without a display or without its fonts, and the capture of a shrunk window.

#include "desktop/Anzeige.h"
#include "desktop/Umwandlung.h"
#include "tests/desktop/Programm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kivora;

namespace {

struct Lauf {
    int code;
    QString fehler;
    QByteArray ausgabe;
};

Lauf starten(const QString& programm, const QStringList& argumente, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programm, argumente);
    EXPECT_TRUE(p.waitForFinished(60000)) << programm.toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
            p.readAllStandardOutput()};
}

QProcessEnvironment renderUmgebung()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return env;
}

Lauf rendern(const QStringList& argumente, const QProcessEnvironment& env = renderUmgebung())
{
    return starten(QStringLiteral(KIVORA_RENDER), argumente, env);
}

const QByteArray pngAnfang("\x89PNG\r\n\x1a\n");

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void anlegen(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(daten);
}

mode_t art(const QString& pfad)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(pfad).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

/// Everything in the folder, hidden names (a left temporary file) included.
QStringList namen(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

/// The folder of one case, and the character devices it may use. Root makes its own
/// device nodes there, so that a renderer that wrongly replaced the node would replace
/// only that copy; others cannot replace the system's nodes and use them directly.
struct Ort {
    QTemporaryDir dir;
    QString pfad(const QString& name) const { return dir.filePath(name); }

    /// The memory device `minor` (3: null, 7: full), or why there is none.
    std::optional<QString> geraet(const QString& name, unsigned minor, QString* warumNicht) const
    {
        if (::geteuid() != 0)
            return minor == 3 ? QStringLiteral("/dev/null") : QStringLiteral("/dev/full");
        const QString p = pfad(name);
        if (::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0)
            return p;
        *warumNicht = QStringLiteral("cannot make a device node as root: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
};

/// Reads a FIFO to its end, as `cat rohr > datei` would; a reader left waiting because
/// nothing opened the FIFO is ended rather than waited for.
class Leser {
public:
    explicit Leser(const QString& fifo)
    {
        cat_.start(QStringLiteral("cat"), {fifo});
        cat_.waitForStarted();
    }
    ~Leser()
    {
        if (cat_.state() != QProcess::NotRunning) {
            cat_.kill();
            cat_.waitForFinished();
        }
    }
    /// What reached the reader; empty when it was still waiting after a few seconds.
    QByteArray gelesen()
    {
        return cat_.waitForFinished(5000) ? cat_.readAllStandardOutput() : QByteArray();
    }

private:
    QProcess cat_;
};

struct Fall {
    const char* was;
    /// Prepares the folder; returns the arguments, or nothing with a reason to skip.
    std::function<std::optional<QStringList>(Ort&, QString& warumNicht)> vorbereiten;
    int code;
    const char* grund; ///< in the one line on stderr; nullptr: success and stderr empty
    /// The folder afterwards; checks beyond the listing.
    QStringList danach;
    std::function<void(Ort&, const Lauf&)> pruefen = {};
};

TEST(Ausgabe, ExistingNamesAreWrittenAsTheirKindAsksAndNeverReplacedByAccident)
{
    const auto geraetFall = [](const char* name, unsigned minor, const char* endung) {
        return [=](Ort& o, QString& warum) -> std::optional<QStringList> {
            const auto g = o.geraet(QString::fromLatin1(name), minor, &warum);
            if (!g)
                return std::nullopt;
            return QStringList{"--output", *g + QString::fromLatin1(endung)};
        };
    };
    const Fall faelle[] = {
        {"a character device that takes everything", geraetFall("null", 3, ""), 0, nullptr, {"null"},
         [](Ort& o, const Lauf&) {
             if (::geteuid() == 0) {
                 EXPECT_EQ(art(o.pfad("null")), S_IFCHR);
             }
         }},
        {"a full device", geraetFall("voll", 7, ""), 2, "No space left on device", {"voll"},
         [](Ort& o, const Lauf&) {
             if (::geteuid() == 0) {
                 EXPECT_EQ(art(o.pfad("voll")), S_IFCHR);
             }
         }},
        {"a full device as the trace, beside a new picture",
         [](Ort& o, QString& warum) -> std::optional<QStringList> {
             const auto g = o.geraet("voll", 7, &warum);
             if (!g)
                 return std::nullopt;
             return QStringList{"--output", o.pfad("bild.png"), "--trace", *g};
         },
         2, "No space left on device", {"voll"}},
        {"links to devices, every format",
         [](Ort& o, QString& warum) -> std::optional<QStringList> {
             const auto voll = o.geraet("voll", 7, &warum);
             if (!voll)
                 return std::nullopt;
             QFile::link(*voll, o.pfad("voll.bmp"));
             return QStringList{"--output", o.pfad("voll.bmp")};
         },
         2, "cannot write", {"voll", "voll.bmp"},
         [](Ort& o, const Lauf& l) {
             EXPECT_TRUE(l.fehler.contains("voll.bmp: No space left on device")) << l.fehler.toStdString();
             EXPECT_EQ(art(o.pfad("voll.bmp")), S_IFLNK);
             for (const char* endung : {"png", "svg"}) {
                 const QString link = o.pfad(QStringLiteral("voll.%1").arg(endung));
                 QFile::link(QFileInfo(o.pfad("voll.bmp")).symLinkTarget(), link);
                 const Lauf weiter = rendern({"--output", link});
                 EXPECT_EQ(weiter.code, 2) << endung;
                 EXPECT_EQ(weiter.fehler, QStringLiteral("kivora2-render: cannot write %1: No space left on device\n").arg(link));
                 EXPECT_EQ(art(link), S_IFLNK);
                 QFile::remove(link);
             }
         }},
        {"a link to a device that takes everything",
         [](Ort& o, QString& warum) -> std::optional<QStringList> {
             const auto g = o.geraet("null", 3, &warum);
             if (!g)
                 return std::nullopt;
             QFile::link(*g, o.pfad("nichts.png"));
             return QStringList{"--output", o.pfad("nichts.png")};
         },
         0, nullptr, {"nichts.png", "null"},
         [](Ort& o, const Lauf&) { EXPECT_EQ(art(o.pfad("nichts.png")), S_IFLNK); }},
        {"a FIFO with a reader",
         [](Ort& o, QString&) -> std::optional<QStringList> {
             EXPECT_EQ(::mkfifo(QFile::encodeName(o.pfad("rohr.png")).constData(), 0600), 0);
             return QStringList{"--output", o.pfad("rohr.png")};
         },
         0, nullptr, {"rohr.png"}},
        {"a link loop",
         [](Ort& o, QString&) -> std::optional<QStringList> {
             QFile::link(QStringLiteral("b.png"), o.pfad("a.png"));
             QFile::link(QStringLiteral("a.png"), o.pfad("b.png"));
             return QStringList{"--output", o.pfad("a.png")};
         },
         2, "the link cannot be followed: Too many levels of symbolic links", {"a.png", "b.png"},
         [](Ort& o, const Lauf&) { EXPECT_EQ(art(o.pfad("a.png")), S_IFLNK); }},
        {"a dangling link",
         [](Ort& o, QString&) -> std::optional<QStringList> {
             QFile::link(QStringLiteral("nirgends.png"), o.pfad("weg.png"));
             return QStringList{"--output", o.pfad("weg.png")};
         },
         2, "the link cannot be followed: No such file or directory", {"weg.png"}},
        {"the same new name as trace and output",
         [](Ort& o, QString&) -> std::optional<QStringList> {
             return QStringList{"--trace", o.pfad("x.png"), "--output", o.dir.path() + "/./x.png"};
         },
         2, "are the same file", {}},
        {"an existing file and a link to it",
         [](Ort& o, QString&) -> std::optional<QStringList> {
             anlegen(o.pfad("bild.png"), "alt");
             QFile::link(QStringLiteral("bild.png"), o.pfad("spur.txt"));
             return QStringList{"--trace", o.pfad("spur.txt"), "--output", o.pfad("bild.png")};
         },
         2, "are the same file", {"bild.png", "spur.txt"},
         [](Ort& o, const Lauf&) { EXPECT_EQ(inhalt(o.pfad("bild.png")), QByteArray("alt")); }},
        {"a regular file behind a link is replaced, the link and the file's rights stay",
         [](Ort& o, QString&) -> std::optional<QStringList> {
             anlegen(o.pfad("alt.png"), "alt");
             ::chmod(QFile::encodeName(o.pfad("alt.png")).constData(), 0640);
             QFile::link(QStringLiteral("alt.png"), o.pfad("zeiger.png"));
             return QStringList{"--output", o.pfad("zeiger.png")};
         },
         0, nullptr, {"alt.png", "zeiger.png"},
         [](Ort& o, const Lauf&) {
             EXPECT_EQ(art(o.pfad("zeiger.png")), S_IFLNK);
             EXPECT_TRUE(inhalt(o.pfad("alt.png")).startsWith(pngAnfang));
             struct stat info {};
             ASSERT_EQ(::stat(QFile::encodeName(o.pfad("alt.png")).constData(), &info), 0);
             EXPECT_EQ(info.st_mode & 07777, 0640u);
         }},
        {"stale frames of an earlier sweep",
         [](Ort& o, QString&) -> std::optional<QStringList> {
             for (const char* alt : {"f-0003.png", "f-0006.png", "f-0012.png", "f-0001.bmp", "f-12.png"})
                 anlegen(o.pfad(alt), "alt");
             return QStringList{"--sweep", "125", "--output", o.pfad("f.png")};
         },
         2, "f-0006.png is left from an earlier sweep", {"f-0001.bmp", "f-0003.png", "f-0006.png", "f-0012.png", "f-12.png"},
         [](Ort& o, const Lauf&) { EXPECT_EQ(inhalt(o.pfad("f-0003.png")), QByteArray("alt")); }},
        {"frames that the sweep overwrites",
         [](Ort& o, QString&) -> std::optional<QStringList> {
             anlegen(o.pfad("f-0003.png"), "alt");
             anlegen(o.pfad("f-0006.bmp"), "anderes Format");
             return QStringList{"--sweep", "125", "--output", o.pfad("f.png")};
         },
         0, nullptr, {"f-0001.png", "f-0002.png", "f-0003.png", "f-0004.png", "f-0005.png", "f-0006.bmp"},
         [](Ort& o, const Lauf&) { EXPECT_TRUE(inhalt(o.pfad("f-0003.png")).startsWith(pngAnfang)); }},
    };

    QStringList uebersprungen;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Ort o;
        QString warum;
        const auto argumente = f.vorbereiten(o, warum);
        if (!argumente) {
            uebersprungen << QStringLiteral("%1: %2").arg(QString::fromUtf8(f.was), warum);
            continue;
        }
        std::optional<Leser> leser;
        if (art(o.pfad("rohr.png")) == S_IFIFO)
            leser.emplace(o.pfad("rohr.png"));
        const Lauf l = rendern(*argumente);
        EXPECT_EQ(l.code, f.code) << l.fehler.toStdString();
        if (f.grund) {
            EXPECT_EQ(l.fehler.count(QLatin1Char('\n')), 1) << l.fehler.toStdString();
            EXPECT_TRUE(l.fehler.startsWith(QStringLiteral("kivora2-render: "))) << l.fehler.toStdString();
            EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.grund))) << l.fehler.toStdString();
        } else {
            EXPECT_EQ(l.fehler, QString());
        }
        QStringList danach = f.danach;
        if (::geteuid() != 0) // the system's devices in place of our own nodes
            danach.removeIf([](const QString& n) { return n == QLatin1String("null") || n == QLatin1String("voll"); });
        EXPECT_EQ(namen(o.dir.path()), danach);
        if (leser) {
            EXPECT_TRUE(leser->gelesen().startsWith(pngAnfang));
            EXPECT_EQ(art(o.pfad("rohr.png")), S_IFIFO);
        }
        if (f.pruefen)
            f.pruefen(o, l);
    }
    if (!uebersprungen.isEmpty())
        GTEST_SKIP() << "rows not run: " << uebersprungen.join(QStringLiteral("; ")).toStdString();
}

TEST(Ausgabe, StandardOutputOnAPipeTakesThePictureAndAClosedPipeIsReported)
{
    const Lauf l = rendern({"--output", "/dev/stdout"});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_EQ(l.fehler, QString());
    EXPECT_TRUE(l.ausgabe.startsWith(pngAnfang));
    EXPECT_EQ(QImage::fromData(l.ausgabe).size(), desktop::Hauptfenster::clientGroesse);

    // A reader that goes away early: the write fails with EPIPE, not a silent death.
    QProcess p;
    p.setProcessEnvironment(renderUmgebung());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("/bin/sh"),
            {"-c", QStringLiteral("'%1' --output /dev/stdout | head -c 1 > /dev/null").arg(QStringLiteral(KIVORA_RENDER))});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("kivora2-render: cannot write /dev/stdout: Broken pipe\n")))
        << fehler.toStdString();
}

/// A small file system of its own, so that a write runs out of space on a real one.
class VollesDateisystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        eingehaengt = true;
    }
    void TearDown() override
    {
        if (eingehaengt)
            ::umount(QFile::encodeName(dir.path()).constData());
    }
    QTemporaryDir dir;
    bool eingehaengt = false;
};

TEST_F(VollesDateisystem, EveryFormatNamesTheSystemsReasonAndLeavesNothing)
{
    for (const char* name : {"b.png", "b.bmp", "b.svg"}) {
        const QString pfad = dir.filePath(name);
        const Lauf l = rendern({"--scale", "2", "--output", pfad});
        EXPECT_EQ(l.code, 2) << name;
        EXPECT_EQ(l.fehler, QStringLiteral("kivora2-render: cannot write %1: No space left on device\n").arg(pfad));
        EXPECT_EQ(namen(dir.path()), QStringList()) << name;
    }
    // A trace that fits while the picture does not: neither is committed.
    const Lauf l = rendern({"--trace", dir.filePath("s.txt"), "--output", dir.filePath("b.bmp")});
    EXPECT_EQ(l.code, 2);
    EXPECT_EQ(namen(dir.path()), QStringList());
}

TEST(Ausgabe, RendererNeedsNoDisplayWhateverThePlatformVariableSays)
{
    QProcessEnvironment env = renderUmgebung();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Lauf l = rendern({"--output", "/dev/stdout"}, env);
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.ausgabe.startsWith(pngAnfang));
}

/// Sets environment variables for a scope and restores them.
class Umgebung {
public:
    void setzen(const char* name, const char* wert)
    {
        if (!vorher_.contains(name))
            vorher_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (wert)
            qputenv(name, wert);
        else
            qunsetenv(name);
    }
    ~Umgebung()
    {
        for (auto it = vorher_.cbegin(); it != vorher_.cend(); ++it)
            it.value() ? qputenv(it.key().constData(), *it.value()) : qunsetenv(it.key().constData());
    }

private:
    QMap<QByteArray, std::optional<QByteArray>> vorher_;
};

/// An X display number that no server answers.
QByteArray freieAnzeige()
{
    for (int n = 97;; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return ":" + QByteArray::number(n);
}

TEST(Anzeige, ThePlatformTheToolkitWouldTryMustBeReachable)
{
    const QByteArray frei = freieAnzeige();
    QTemporaryDir laufzeit;
    struct Fall {
        const char* was;
        const char* plattform;
        const char* display;
        const char* wayland;
        std::vector<const char*> argumente;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"nothing set", nullptr, nullptr, nullptr, {}, false},
        {"an X display nobody answers", nullptr, frei.constData(), nullptr, {}, false},
        {"a Wayland socket that does not exist", nullptr, nullptr, "wayland-kivora-test", {}, false},
        {"xcb named, no display", "xcb", nullptr, nullptr, {}, false},
        {"off-screen named", "offscreen", nullptr, nullptr, {}, true},
        {"xcb first, off-screen as the alternative", "xcb;offscreen", nullptr, nullptr, {}, true},
        {"the command line names off-screen", nullptr, nullptr, nullptr, {"-platform", "offscreen"}, true},
        {"the command line overrides the variable", "offscreen", nullptr, nullptr, {"--platform", "xcb"}, false},
        {"-display names an X display nobody answers", "xcb", nullptr, nullptr, {"-display", frei.constData()}, false},
    };
    for (const Fall& f : faelle) {
        Umgebung u;
        u.setzen("QT_QPA_PLATFORM", f.plattform);
        u.setzen("DISPLAY", f.display);
        u.setzen("WAYLAND_DISPLAY", f.wayland);
        u.setzen("XDG_SESSION_TYPE", nullptr);
        u.setzen("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()).constData());
        std::vector<const char*> argv{"kivora2"};
        argv.insert(argv.end(), f.argumente.begin(), f.argumente.end());
        EXPECT_EQ(static_cast<bool>(desktop::anzeigeVorhanden(static_cast<int>(argv.size()), argv.data())), f.erwartet) << f.was;
    }
}

TEST(Anzeige, ProgramWithoutADisplaySaysSoInOneGermanLineAndEndsWithTwo)
{
    const QString programm = QFileInfo(QStringLiteral(KIVORA_RENDER)).dir().filePath(QStringLiteral("kivora2"));
    for (const QByteArray& display : {QByteArray(), freieAnzeige()}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        const Lauf l = starten(programm, {}, env);
        EXPECT_EQ(l.code, 2) << display.toStdString();
        EXPECT_EQ(l.fehler, desktop::qText(katalog::Text::KeineAnzeige) + QLatin1Char('\n'));
        EXPECT_TRUE(l.fehler.contains(QStringLiteral("Keine Anzeige gefunden")));
        EXPECT_TRUE(l.fehler.contains(QStringLiteral("xvfb-run")));
    }
}

TEST(Ausgabe, StandardOutputRedirectedToAFileTakesThePictureThere)
{
    // The shell opens the file; the picture goes where standard output stands, after
    // what an appending redirection keeps.
    const struct {
        const char* umleitung;
        QStringList argumente;
        QByteArray vorher, anfang;
    } faelle[] = {
        {">", {"--output", "/dev/stdout"}, "alt", pngAnfang},
        {">>", {"--output", "/dev/stdout"}, "kopf\n", "kopf\n" + pngAnfang},
        {">", {"--sweep", "250", "--output", "/dev/stdout"}, "", "GIF89a"},
        {">", {"--output", "/dev/fd/1"}, "", pngAnfang},
    };
    for (const auto& f : faelle) {
        const std::string fall = f.umleitung + (" " + f.argumente.join(' ').toStdString());
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("aus"));
        anlegen(datei, f.vorher);
        QProcess p;
        p.setProcessEnvironment(renderUmgebung());
        p.start(QStringLiteral("/bin/sh"), QStringList{"-c", QStringLiteral("exec \"$@\" %1 '%2'").arg(QString::fromLatin1(f.umleitung), datei),
                                                      "sh", QStringLiteral(KIVORA_RENDER)}
                                               + f.argumente);
        ASSERT_TRUE(p.waitForFinished(60000)) << fall;
        EXPECT_EQ(p.exitCode(), 0) << fall;
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString()) << fall;
        const QByteArray daten = inhalt(datei);
        EXPECT_TRUE(daten.startsWith(f.anfang)) << fall;
        EXPECT_FALSE(QImage::fromData(daten.mid(f.anfang.startsWith("kopf") ? 5 : 0)).isNull()) << fall;
        EXPECT_EQ(namen(dir.path()), QStringList{QStringLiteral("aus")}) << fall;
    }
}

TEST(Ausgabe, AStopSignalDuringASweepLeavesNoTemporaryFileAndTheOldFramesAsTheyWere)
{
    const struct {
        int signal;
        bool alteBilder; ///< the frames of an earlier sweep of the same name stand there
    } faelle[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGTERM, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "signal " << f.signal << (f.alteBilder ? " over old frames" : ""));
        QTemporaryDir dir;
        QStringList vorher;
        if (f.alteBilder) {
            for (int nummer = 1; nummer <= 501; ++nummer)
                anlegen(dir.filePath(QStringLiteral("film-%1.png").arg(nummer, 4, 10, QLatin1Char('0'))), "alt");
            vorher = namen(dir.path());
        }
        QProcess p;
        p.setProcessEnvironment(renderUmgebung());
        p.start(QStringLiteral(KIVORA_RENDER), {"--sweep", "1", "--output", dir.filePath(QStringLiteral("film.png"))});
        ASSERT_TRUE(p.waitForStarted());
        // Stopped once the frames being written have left temporary files.
        bool temporaer = false;
        for (int i = 0; i < 6000 && !temporaer && p.state() == QProcess::Running; ++i) {
            const QStringList jetzt = namen(dir.path());
            temporaer = std::any_of(jetzt.begin(), jetzt.end(), [](const QString& n) { return n.startsWith(u'.'); });
            if (!temporaer)
                QThread::msleep(10);
        }
        ASSERT_TRUE(temporaer) << "no temporary frame seen";
        ::kill(static_cast<pid_t>(p.processId()), f.signal);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << "ended by the signal's own action";
        EXPECT_EQ(namen(dir.path()), vorher);
        if (f.alteBilder)
            EXPECT_EQ(inhalt(dir.filePath(QStringLiteral("film-0250.png"))), QByteArray("alt"));
    }
}

TEST(Ausgabe, ArgumentsThatAreNotUtf8AreRefusedAndNoOtherFileIsWritten)
{
    // Read with U+FFFD for each bad byte, "\xFF\xFE.png" would name this file.
    QTemporaryDir dir;
    const QString kostbar = dir.filePath(QStringLiteral("\uFFFD\uFFFD.png"));
    anlegen(kostbar, "precious");
    const QString programm = QFileInfo(QStringLiteral(KIVORA_RENDER)).dir().filePath(QStringLiteral("kivora2"));
    const struct {
        QString programm;
        const char* argumente; ///< for the shell, in the case's folder
        const char* zeile;
    } faelle[] = {
        {QStringLiteral(KIVORA_RENDER), R"x(--example 3 --fold e --output "$(printf '\377\376.png')")x",
         "kivora2-render: '\\xFF\\xFE.png' is not UTF-8 text; names and values must be UTF-8\n"},
        {QStringLiteral(KIVORA_RENDER), R"x(--output b.png --trace "$(printf 's\351.txt')")x",
         "kivora2-render: 's\\xE9.txt' is not UTF-8 text; names and values must be UTF-8\n"},
        {programm, R"x(--example "$(printf '\377')")x",
         "kivora2: '\\xFF' is not UTF-8 text; names and values must be UTF-8\n"},
    };
    for (const auto& f : faelle) {
        QProcess p;
        p.setProcessEnvironment(renderUmgebung());
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral("/bin/sh"), {"-c", QStringLiteral("exec \"$0\" ") + QString::fromUtf8(f.argumente), f.programm});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 2) << f.argumente;
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(f.zeile)) << f.argumente;
        EXPECT_EQ(namen(dir.path()), QStringList{QFileInfo(kostbar).fileName()}) << f.argumente;
        EXPECT_EQ(inhalt(kostbar), QByteArray("precious"));
    }
}

TEST(Schriften, WithoutTheFacesTheRendererSaysOnceWhichPackageProvidesThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("leer")));
    const QString konfiguration = dir.filePath(QStringLiteral("fonts.conf"));
    anlegen(konfiguration, QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                          "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                               .arg(dir.filePath("leer"), dir.filePath("cache"))
                               .toUtf8());
    QProcessEnvironment env = renderUmgebung();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), konfiguration);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const QString bild = dir.filePath(QStringLiteral("b.png"));
    const Lauf ohne = rendern({"--example", "3", "--fold", "e", "--output", bild}, env);
    EXPECT_EQ(ohne.code, 0) << ohne.fehler.toStdString();
    EXPECT_EQ(ohne.fehler.count(QLatin1Char('\n')), 1) << ohne.fehler.toStdString();
    EXPECT_TRUE(ohne.fehler.startsWith(QStringLiteral("kivora2-render: Die Schriftarten „Liberation Sans“ und "
                                                      "„Liberation Mono“ sind nicht installiert")))
        << ohne.fehler.toStdString();
    EXPECT_TRUE(ohne.fehler.contains(QStringLiteral("fonts-liberation2"))) << ohne.fehler.toStdString();
    EXPECT_TRUE(QImage(bild).size() == desktop::Hauptfenster::clientGroesse);

    // With the system's fonts: nothing to say.
    const Lauf mit = rendern({"--output", bild});
    EXPECT_EQ(mit.code, 0);
    EXPECT_EQ(mit.fehler, QString());
}

TEST(Schriften, AnotherInstalledFaceLeavesThePictureAsItIs)
{
    // Liberation Mono lacks the Arabic decimal separator U+066B that an Arabic locale
    // prints; other faces hold it (Noto). The picture keeps the face's missing-glyph box,
    // as the core draws it, with the program's own faces alone (the tests'
    // configuration) and with every face the machine has (its own configuration). At
    // ratio 1.5 the painter draws the text through Qt rather than from the core's masks.
    QTemporaryDir dir;
    const auto bild = [&dir](const QString& name, bool alleSchriften) {
        QProcessEnvironment env = renderUmgebung();
        if (alleSchriften)
            env.remove(QStringLiteral("FONTCONFIG_FILE"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ar_EG.UTF-8"));
        const QString png = dir.filePath(name + QStringLiteral(".png"));
        const Lauf l = rendern({"--example", "3", "--fold", "e", "--position", "125", "--picture", "--scale", "1.5", "--output", png}, env);
        EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
        return QImage(png);
    };
    const QImage eigene = bild(QStringLiteral("eigene"), false);
    const QImage alle = bild(QStringLiteral("alle"), true);
    ASSERT_FALSE(eigene.isNull());
    EXPECT_TRUE(eigene == alle);
}

TEST(Aufnahme, AShrunkWindowIsCapturedWhole)
{
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        struct Bildschirm {
            Bildschirm() { desktop::bildschirmgroesseVorgeben(QSize(1280, 1024)); }
            ~Bildschirm() { desktop::bildschirmgroesseVorgeben(std::nullopt); }
        } bildschirm;
        plot::zustandZuruecksetzen();
        test::Dialogprotokoll dialoge;
        desktop::Hauptfenster form(nullptr, dpr);
        form.ersteDarstellung();
        form.CB_bsp->waehlen(2);
        form.RG_klapp->waehlen(0);
        form.TB_zeit->setValue(125);

        // The fixed size reaches the native window as its constraints (on X11 the
        // toolkit passes them on as size hints).
        QWindow* fenster = form.windowHandle();
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->minimumSize(), desktop::Hauptfenster::clientGroesse);
        EXPECT_EQ(fenster->maximumSize(), desktop::Hauptfenster::clientGroesse);

        // A window system without a manager resizes the window whatever it asks for.
        fenster->resize(500, 400);
        QCoreApplication::processEvents();
        ASSERT_EQ(form.size(), QSize(500, 400));
        const QImage geschrumpft = form.clientBild(dpr);

        // Back at its size, the window renders itself as the capture of the shrunk one
        // showed it (compared after the resizes: they change which button looks active).
        fenster->resize(desktop::Hauptfenster::clientGroesse);
        QCoreApplication::processEvents();
        ASSERT_EQ(form.size(), desktop::Hauptfenster::clientGroesse);
        QImage ganz(desktop::Hauptfenster::clientGroesse * dpr, QImage::Format_RGB32);
        ganz.setDevicePixelRatio(dpr);
        form.render(&ganz);
        EXPECT_EQ(geschrumpft, ganz);
        EXPECT_EQ(form.clientBild(dpr), ganz);
    }
}

} // namespace
