// The renderer's animated GIF of a sweep: decoded with giflib, its frames are the
// single pictures of the same positions pixel for pixel, each lasts STEP × 20 ms, it
// loops, and it goes through the renderer's own output safety.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct Lauf {
    int code;
    QString fehler;
};

Lauf rendern(const QStringList& argumente)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KIVORA_RENDER), argumente);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

mode_t art(const QString& pfad)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(pfad).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

QStringList namen(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

/// A decoded GIF: every frame as the viewer shows it, drawn over the frames before.
struct Film {
    std::vector<QImage> bilder;
    std::vector<int> verzoegerungen; ///< hundredths of a second
    std::vector<int> entsorgung;
    bool schleife = false;           ///< NETSCAPE2.0 with the loop count 0, before the first frame
    int farben = 0;                  ///< entries of the global colour table
    bool lokaleFarben = false;
};

std::optional<Film> dekodieren(const QString& pfad)
{
    int fehler = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(pfad).constData(), &fehler);
    if (!gif) {
        ADD_FAILURE() << "cannot open " << pfad.toStdString() << ": " << GifErrorString(fehler);
        return std::nullopt;
    }
    const std::unique_ptr<GifFileType, void (*)(GifFileType*)> schliessen(gif, [](GifFileType* g) {
        int e = 0;
        DGifCloseFile(g, &e);
    });
    if (DGifSlurp(gif) != GIF_OK) {
        ADD_FAILURE() << "cannot decode " << pfad.toStdString() << ": " << GifErrorString(gif->Error);
        return std::nullopt;
    }
    Film f;
    if (!gif->SColorMap) {
        ADD_FAILURE() << "no global colour table";
        return std::nullopt;
    }
    f.farben = gif->SColorMap->ColorCount;
    QImage leinwand(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    const GifColorType grund = gif->SColorMap->Colors[gif->SBackGroundColor];
    leinwand.fill(qRgb(grund.Red, grund.Green, grund.Blue));
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& b = gif->SavedImages[i];
        for (int k = 0; k + 1 < b.ExtensionBlockCount; ++k) {
            const ExtensionBlock& e = b.ExtensionBlocks[k];
            const ExtensionBlock& weiter = b.ExtensionBlocks[k + 1];
            if (i == 0 && e.Function == APPLICATION_EXT_FUNC_CODE && e.ByteCount == 11
                && std::memcmp(e.Bytes, "NETSCAPE2.0", 11) == 0 && weiter.ByteCount == 3 && weiter.Bytes[0] == 1
                && weiter.Bytes[1] == 0 && weiter.Bytes[2] == 0)
                f.schleife = true;
        }
        GraphicsControlBlock gcb{};
        if (DGifSavedExtensionToGCB(gif, i, &gcb) != GIF_OK)
            gcb.DelayTime = -1;
        f.verzoegerungen.push_back(gcb.DelayTime);
        f.entsorgung.push_back(gcb.DisposalMode);
        f.lokaleFarben = f.lokaleFarben || b.ImageDesc.ColorMap;
        const ColorMapObject* karte = b.ImageDesc.ColorMap ? b.ImageDesc.ColorMap : gif->SColorMap;
        for (int y = 0; y < b.ImageDesc.Height; ++y)
            for (int x = 0; x < b.ImageDesc.Width; ++x) {
                const GifColorType c = karte->Colors[b.RasterBits[y * b.ImageDesc.Width + x]];
                leinwand.setPixel(b.ImageDesc.Left + x, b.ImageDesc.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        f.bilder.push_back(leinwand.copy());
    }
    return f;
}

TEST(Gif, FramesAreTheSinglePicturesPlayedInRealTimeInALoop)
{
    const struct {
        const char* name;
        QStringList optionen;
        int schritt;
    } faelle[] = {
        // Steps large enough that the suite stays quick under the sanitizers, where a frame
        // costs about ten times as much.
        {"example 3, e folded, at 200 %", {"--example", "3", "--fold", "e", "--scale", "2"}, 25},
        {"dark example 2, g folded, at 150 %", {"--dark", "--example", "2", "--fold", "g", "--scale", "1.5"}, 125},
        {"example 1, a frame every 0.1 s", {"--example", "1", "--fold", "e"}, 5},
        // Nothing folded: the frames hardly change, and a frame that does not change at all
        // stores a single pixel.
        {"example 1, nothing folded", {"--example", "1"}, 125},
    };
    QTemporaryDir dir;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString film = dir.filePath(QStringLiteral("film.gif"));
        const Lauf l = rendern(f.optionen + QStringList{"--sweep", QString::number(f.schritt), "--output", film});
        ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
        EXPECT_EQ(l.fehler, QString());
        EXPECT_EQ(namen(dir.path()), QStringList{"film.gif"}); // one file, no numbered frames
        const auto gif = dekodieren(film);
        ASSERT_TRUE(gif);
        const int anzahl = 500 / f.schritt + 1;
        ASSERT_EQ(static_cast<int>(gif->bilder.size()), anzahl);
        EXPECT_TRUE(gif->schleife);
        EXPECT_LE(gif->farben, 256);
        EXPECT_FALSE(gif->lokaleFarben);
        // STEP positions of 20 ms each, never shorter than 2/100 s; each frame stays.
        for (int i = 0; i < anzahl; ++i) {
            EXPECT_EQ(gif->verzoegerungen[static_cast<std::size_t>(i)], std::max(2, 2 * f.schritt)) << i;
            EXPECT_EQ(gif->entsorgung[static_cast<std::size_t>(i)], DISPOSE_DO_NOT) << i;
        }
        // The outline of the drawing area takes the pen that the redraw before left: a
        // frame reached by moving the track bar equals a single picture reached so, which
        // a position other than 0 is (at 0 the single picture is the folding's own).
        for (const int i : {0, anzahl / 3, anzahl - 1}) {
            const int position = -250 + i * f.schritt;
            const QString bild = dir.filePath(QStringLiteral("b.png"));
            ASSERT_EQ(rendern(f.optionen + QStringList{"--position", QString::number(position), "--picture", "--output", bild}).code, 0);
            const QImage erwartet = QImage(bild).convertToFormat(QImage::Format_RGB32);
            QFile::remove(bild);
            EXPECT_EQ(gif->bilder[static_cast<std::size_t>(i)].size(), erwartet.size()) << i;
            EXPECT_TRUE(gif->bilder[static_cast<std::size_t>(i)] == erwartet) << "frame " << i << ", position " << position;
        }
        QFile::remove(film);
    }
}

TEST(Gif, WrittenThroughTheRenderersOutputsAndRefusedAsThey)
{
    QTemporaryDir dir;
    const QString film = dir.filePath(QStringLiteral("film.gif"));
    const QStringList sweep{"--example", "3", "--fold", "e", "--sweep", "50"};

    // A FIFO is written in place, and the reader gets the whole GIF.
    ASSERT_EQ(::mkfifo(QFile::encodeName(film).constData(), 0600), 0);
    QProcess cat;
    cat.start(QStringLiteral("cat"), {film});
    ASSERT_TRUE(cat.waitForStarted());
    const Lauf rohr = rendern(sweep + QStringList{"--output", film});
    EXPECT_EQ(rohr.code, 0) << rohr.fehler.toStdString();
    ASSERT_TRUE(cat.waitForFinished(10000));
    const QByteArray gelesen = cat.readAllStandardOutput();
    EXPECT_TRUE(gelesen.startsWith("GIF89a"));
    EXPECT_TRUE(gelesen.endsWith(";")); // the trailer: the file is whole
    EXPECT_EQ(art(film), S_IFIFO);
    EXPECT_EQ(namen(dir.path()), QStringList{"film.gif"});
    QFile::remove(film);

    // A device without an ending takes the sweep as one GIF, and stays a device.
    QString null = QStringLiteral("/dev/null");
    if (::geteuid() == 0 && ::mknod(QFile::encodeName(dir.filePath("null")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        null = dir.filePath(QStringLiteral("null"));
    const Lauf geraet = rendern(sweep + QStringList{"--output", null});
    EXPECT_EQ(geraet.code, 0) << geraet.fehler.toStdString();
    EXPECT_EQ(art(null), S_IFCHR);
    QFile::remove(dir.filePath(QStringLiteral("null")));

    // A regular file is replaced as a whole; frames of an earlier PNG sweep beside it
    // are no concern of a GIF.
    {
        QFile alt(film);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        QFile frame(dir.filePath(QStringLiteral("film-0007.png")));
        ASSERT_TRUE(frame.open(QIODevice::WriteOnly));
    }
    const Lauf ersetzt = rendern(sweep + QStringList{"--output", film});
    EXPECT_EQ(ersetzt.code, 0) << ersetzt.fehler.toStdString();
    EXPECT_EQ(namen(dir.path()), (QStringList{"film-0007.png", "film.gif"}));
    QFile f(film);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("GIF89a"));
    f.close();
    QFile::remove(film);
    QFile::remove(dir.filePath(QStringLiteral("film-0007.png")));

    // Refused in one line, nothing left behind.
    const struct {
        QStringList argumente;
        const char* grund;
    } abgelehnt[] = {
        {{"--output", film}, "give --sweep STEP"},
        {sweep + QStringList{"--trace", film, "--output", dir.path() + "/./film.gif"}, "are the same file"},
        {sweep + QStringList{"--output", dir.filePath(QStringLiteral("fehlt/film.gif"))}, "No such file or directory"},
    };
    for (const auto& a : abgelehnt) {
        const Lauf l = rendern(a.argumente);
        EXPECT_EQ(l.code, 2) << a.argumente.join(' ').toStdString();
        EXPECT_EQ(l.fehler.count(QLatin1Char('\n')), 1) << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.startsWith(QStringLiteral("kivora2-render: "))) << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(a.grund))) << l.fehler.toStdString();
        EXPECT_EQ(namen(dir.path()), QStringList()) << a.argumente.join(' ').toStdString();
    }
}

} // namespace
