// Saving the window as the lowest free numbered BMP file in the working directory.

#include "core/basis/Laufzeitfehler.h"
#include "core/fenster/Bmp.h"
#include "core/fenster/Texte.h"
#include "desktop/Dateien.h"
#include "desktop/Umwandlung.h"
#include "tests/desktop/Programm.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kivora;
using namespace kivora::test;
using desktop::DialogArt;
using desktop::Dialogknopf;
using fenster::Speicherbericht;

namespace {

// The number is padded to two digits: name(7) is KIVORA_207.BMP and name(99) is KIVORA_299.BMP.
// The padding also makes the alphabetical order of dateien() the numeric one, so expected lists
// can be written in ascending order.
QString name(int n)
{
    return QStringLiteral("KIVORA_2%1.BMP").arg(n, 2, 10, QLatin1Char('0'));
}

// Built with the program's own Speicherbericht, so a comparison with it checks which number was
// reported. The wording itself is held down by ReportForNumberSeven.
std::string bericht(int n)
{
    return Speicherbericht(name(n).toStdString());
}

/// A program whose working directory is an empty temporary one.
class Speichern : public ::testing::Test {
protected:
    // The working directory belongs to the whole process, so the old one is remembered before the
    // switch. Members are built before this body runs: p starts in the old directory, and a save
    // has to go by the directory at the time of the click.
    Speichern() : vorher(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    // This body runs before the members are destroyed, so the process has left the temporary
    // folder by the time QTemporaryDir removes it.
    ~Speichern() override { QDir::setCurrent(vorher); }

    // A failing ASSERT in here ends the helper but not the calling test. The content reaches the
    // disk when f closes at the end of the scope.
    void anlegen(int n, const QByteArray& inhalt = "vorher")
    {
        QFile f(dir.filePath(name(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // QDir::System is needed for a broken link to be listed, and QDir::Dirs for a folder, so a
    // stray entry of these kinds shows up in the comparison too.
    QStringList dateien() const { return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

    QTemporaryDir dir;
    QString vorher;
    Programm p;
};

TEST_F(Speichern, FirstCaptureGoesToNumberOneAtTheClientSize)
{
    p->CB_bsp->waehlen(1);
    p->RG_klapp->waehlen(1);
    // Drops whatever the two choices above may have recorded, so that index 0 below is the save
    // question and index 1 the report.
    p.dialoge.anfragen.clear();
    p->ausfuehren(&fenster::TForm1::B_bmpClick);

    ASSERT_EQ(p.dialoge.anfragen.size(), 2u);
    const auto& frage = p.dialoge.anfragen[0];
    EXPECT_EQ(frage.titel, "Bestätigen");
    EXPECT_EQ(frage.text, "Möchten Sie die aktuelle Bildschirm- Anzeige\r\r"
                          "  wirklich als  BITMAP- DATEI  abspeichern ?\r\r"
                          "  [ Dateigröße je nach Display ca. 3-10 MB ] \r\r");
    EXPECT_EQ(frage.knoepfe, (std::vector<Dialogknopf>{Dialogknopf::Ja, Dialogknopf::Nein}));
    EXPECT_EQ(frage.standard, Dialogknopf::Ja);
    EXPECT_EQ(p.dialoge.anfragen[1].text, bericht(1));
    EXPECT_EQ(p.dialoge.anfragen[1].knoepfe, std::vector<Dialogknopf>{Dialogknopf::OK});

    // One name in the listing also means that no temporary or half-written file stands beside the
    // picture.
    ASSERT_EQ(dateien(), QStringList{name(1)});
    const QImage bild(dir.filePath(name(1)));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), desktop::Hauptfenster::clientGroesse);
    // QImage's comparison takes the pixel format into account, so both pictures are brought to the
    // same one first.
    EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32), p->clientBild().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(desktop::mauszeiger(), desktop::Mauszeiger::Standard);
}

TEST_F(Speichern, TheKeyCtrlSSavesToo)
{
    QApplication::setActiveWindow(p.form.get());
    QTest::keyClick(p.form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dateien(), QStringList{name(1)});
}

TEST_F(Speichern, TakesTheLowestFreeNumber)
{
    // The gap is the point: with 1, 2 and 4 taken the answer must be 3, where a search that goes
    // on from the highest number would give 5.
    anlegen(1);
    anlegen(2);
    anlegen(4);
    p->ausfuehren(&fenster::TForm1::B_bmpClick);
    EXPECT_EQ(dateien(), (QStringList{name(1), name(2), name(3), name(4)}));
    EXPECT_EQ(p.dialoge.anfragen.back().text, bericht(3));
}

TEST_F(Speichern, NothingIsReplacedWhateverStandsUnderTheName)
{
    // Numbers 1 to 3 are occupied in three different ways: a file without permissions, a link to
    // nothing and a folder. Each has to count as taken for 4 to be the first free number.
    anlegen(1, "unlesbar");
    // With mode 0 an ordinary user cannot open the file, so a check that tries to open it would
    // take the number for free.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(name(1))).constData(), 0), 0);
    // A check that follows links sees no file here, and a write that follows them would create
    // "nirgends" instead of stopping at the link.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nirgends")), dir.filePath(name(2)))); // broken link
    ASSERT_TRUE(QDir(dir.path()).mkdir(name(3)));
    p->ausfuehren(&fenster::TForm1::B_bmpClick);

    EXPECT_EQ(p.dialoge.anfragen.back().text, bericht(4));
    ::chmod(QFile::encodeName(dir.filePath(name(1))).constData(), 0600);
    QFile alt(dir.filePath(name(1)));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("unlesbar"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nirgends")))); // the link was not followed
}

TEST_F(Speichern, AllNinetyNineTakenWarnsAndWritesNothing)
{
    for (int n = 1; n <= 99; ++n)
        anlegen(n);
    std::vector<desktop::Mauszeiger> zeiger;
    // Takes the place of the fixture's answerer: it still records the request, but also notes the
    // pointer shape at the moment each box is asked. Returning the default answers the save
    // question with Ja, so the search for a number does run.
    desktop::antworterSetzen([&](const desktop::DialogAnfrage& d) {
        p.dialoge.anfragen.push_back(d);
        zeiger.push_back(desktop::mauszeiger());
        return d.standard;
    });
    p->ausfuehren(&fenster::TForm1::B_bmpClick);
    ASSERT_EQ(p.dialoge.anfragen.size(), 2u);
    const auto& warnung = p.dialoge.anfragen[1];
    EXPECT_EQ(warnung.art, DialogArt::Warnung);
    EXPECT_EQ(warnung.titel, "Warnung");
    EXPECT_EQ(warnung.text, "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r"
                            "      Alle Nummern von 01 mit 99 sind bereits belegt.\r\r"
                            " Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.\r\r"
                            "    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");
    // Entry 1 belongs to the warning: the pointer must be normal again while the box is up, not
    // just after the save has ended.
    EXPECT_EQ(zeiger[1], desktop::Mauszeiger::Standard);
    EXPECT_EQ(dateien().size(), 99);
    EXPECT_EQ(desktop::mauszeiger(), desktop::Mauszeiger::Standard);
}

TEST_F(Speichern, AnsweringNoDoesNothing)
{
    p.dialoge.antwort = Dialogknopf::Nein;
    p->ausfuehren(&fenster::TForm1::B_bmpClick);
    // The question alone: neither a report nor a warning follows a Nein.
    EXPECT_EQ(p.dialoge.anfragen.size(), 1u);
    EXPECT_TRUE(dateien().isEmpty());
}

TEST_F(Speichern, AFailedWriteIsReportedWithPathAndReasonAndLeavesNothing)
{
    // Root may write anywhere; a working directory that no longer exists stops it.
    const QString weg = dir.filePath(QStringLiteral("weg"));
    ASSERT_TRUE(QDir().mkpath(weg));
    ASSERT_TRUE(QDir::setCurrent(weg));
    // The folder is empty, so it can be removed although the process stands in it. The process
    // keeps a working directory without a name, and creating a file there fails with ENOENT, for
    // root as well.
    ASSERT_EQ(::rmdir(QFile::encodeName(weg).constData()), 0);

    p->ausfuehren(&fenster::TForm1::B_bmpClick);
    ASSERT_EQ(p.dialoge.fehler().size(), 1u);
    const std::string text = p.dialoge.fehler()[0];
    EXPECT_TRUE(text.starts_with("Datei \"")) << text;
    // The beginning and the end of the message are compared separately, which leaves the folder
    // part between them open.
    EXPECT_NE(text.find(name(1).toStdString() + "\" kann nicht erstellt werden. No such file or directory."),
              std::string::npos)
        << text;
    EXPECT_EQ(p.dialoge.anfragen.back().titel, "KIVORA_2");
    EXPECT_NE(p.dialoge.anfragen.back().text, bericht(1));
    EXPECT_EQ(desktop::mauszeiger(), desktop::Mauszeiger::Standard);
    // The listing goes by the path of dir, not by the working directory, so it still works here.
    // It would also show "weg" if that had come back.
    EXPECT_TRUE(dateien().isEmpty());
}

TEST_F(Speichern, TheCapturesBytesAreThoseOfTheToolkitsBmpWriter)
{
    // The capture's own encoding (the same in the browser) against Qt's writer for the
    // client picture of a drawn state: 24 bits per pixel, rows of 1018 pixels padded to
    // four bytes, bottom row first, the picture's resolution in the header.
    p->CB_bsp->waehlen(1);
    p->RG_klapp->waehlen(1);
    p->TB_zeit->setValue(37);
    const QImage bild = p->clientBild().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bild.size(), desktop::Hauptfenster::clientGroesse);

    QByteArray qt;
    // The buffer writes into the byte array above and does not own it, so the array has to be
    // declared first and outlive it.
    QBuffer puffer(&qt);
    ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(bild.save(&puffer, "BMP"));
    const std::vector<std::uint8_t> eigen = fenster::alsBmp(desktop::bildAus(bild));
    // This must stop the test on a difference: the mismatch below walks qt as far as eigen is long
    // and would read past the end of a shorter array.
    ASSERT_EQ(eigen.size(), static_cast<std::size_t>(qt.size()));
    // QByteArray holds plain char, which may be signed: a byte 0xFF would then compare as -1
    // against 255 without the cast.
    const auto erste = std::mismatch(eigen.begin(), eigen.end(), qt.begin(), [](std::uint8_t a, char b) {
        return a == static_cast<std::uint8_t>(b);
    });
    EXPECT_EQ(erste.first, eigen.end()) << "first differing byte at " << (erste.first - eigen.begin());
}

TEST(Namenssuche, AWorkingDirectoryNamedInOtherBytesThanUtf8GetsTheCaptureItself)
{
    // The names are the program's own and go to the system as the very bytes; no
    // decoding of the folder's name leads the capture elsewhere.
    QTemporaryDir dir;
    // The bytes 0xFF and 0xFE occur in no valid UTF-8 text, so this name would not survive a trip
    // through QString. That is why the folder is made, entered and removed with system calls on
    // the raw bytes.
    const QByteArray ordner = QFile::encodeName(dir.path()) + "/\xff\xfe";
    ASSERT_EQ(::mkdir(ordner.constData(), 0700), 0);
    const QString vorher = QDir::currentPath();
    ASSERT_EQ(::chdir(ordner.constData()), 0);
    {
        Programm p;
        p->ausfuehren(&fenster::TForm1::B_bmpClick);
        EXPECT_TRUE(p.dialoge.fehler().empty());
    }
    QDir::setCurrent(vorher);
    struct stat info {};
    EXPECT_EQ(::stat((ordner + "/KIVORA_201.BMP").constData(), &info), 0);
    const QSize g = desktop::Hauptfenster::clientGroesse;
    // 54 bytes of headers, then rows rounded up to four bytes. For a width of 1018, 3 * 1018 =
    // 3054; (3054 + 3) / 4 is 764 in whole numbers, times 4 gives 3056, so two padding bytes per
    // row.
    EXPECT_EQ(info.st_size, 54 + (3 * g.width() + 3) / 4 * 4 * g.height()) << "a whole 24-bit BMP of the client area";
    // The toolkit cannot name these bytes to remove them.
    EXPECT_EQ(::unlink((ordner + "/KIVORA_201.BMP").constData()), 0);
    // Succeeds on an empty folder alone, so it also shows that the save left nothing besides the
    // picture.
    EXPECT_EQ(::rmdir(ordner.constData()), 0);
}

TEST(Namenssuche, AFolderThatCannotBeSearchedIsReportedWithPathAndReasonNotAsTaken)
{
    // The working directory loses its search permission. Root passes every permission
    // check, so the look-up runs in a child that gives up root first.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int rohr[2];
    // Carries the child's message to the parent, since an exit status has room for a small number
    // and no text.
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    // The child leaves through _exit, which skips destructors and the rest of the test run.
    // Otherwise its copy of dir would remove the folder while the parent still needs it.
    if (kind == 0) {
        ::close(rohr[0]);
        std::string bericht = "(kein Fehler)";
        // Stays 3 if a step of the preparation fails, so that a broken set-up is not mistaken for
        // an answer of the look-up.
        int ergebnis = 3;
        // The order matters: the folder is entered while it can still be searched, then loses its
        // search bit. The group is given up before the user, because a process that is no longer
        // root may not change its group. A child that was not root to begin with skips both.
        if (::chdir(dir.path().toLocal8Bit().constData()) == 0 && ::chmod(".", 0600) == 0
            && (::getuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0))) {
            try {
                ergebnis = desktop::namensbelegt("KIVORA_201.BMP") ? 1 : 2;
            } catch (const basis::Laufzeitfehler& e) {
                bericht = e.text();
                ergebnis = 0;
            }
        }
        (void)!::write(rohr[1], bericht.data(), bericht.size());
        ::_exit(ergebnis);
    }
    ::close(rohr[1]);
    std::string bericht;
    char puffer[512];
    // Reads until the child's end of the pipe closes. The parent has closed its own writing end
    // before, else read would wait here for ever.
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        bericht.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ::chmod(dir.path().toLocal8Bit().constData(), 0700);
    // The folder has its permissions back by now. That comes before the checks, since a failing
    // ASSERT leaves the test at once and QTemporaryDir must still be able to clean up.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "1: taken, 2: free, 3: the fixture could not be made; " << bericht;
    const std::string pfad = QDir::cleanPath(dir.filePath(name(1))).toStdString();
    // The look-up was given a bare file name, yet the message must carry the full path.
    EXPECT_EQ(bericht, "Datei \"" + pfad + "\" kann nicht geprüft werden. " + std::strerror(EACCES));
}

TEST(SpeichernText, ReportForNumberSeven)
{
    EXPECT_EQ(Speicherbericht("KIVORA_207.BMP"), "Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit KIVORA_2\r\r"
                                                 "als Datei  >>KIVORA_207.BMP<<  abgespeichert.");
}

TEST(SpeichernText, ExclusiveWriteNeverReplacesAFile)
{
    QTemporaryDir dir;
    const std::string pfad = dir.filePath(QStringLiteral("a.bmp")).toStdString();
    desktop::exklusivSchreiben(pfad, {'a', 'b', 'c'});
    EXPECT_THROW(desktop::exklusivSchreiben(pfad, {'d', 'e', 'f'}), basis::Laufzeitfehler); // exists: not replaced
    QFile f(QString::fromStdString(pfad));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first content, whole: the refused second call has neither emptied the file nor added to
    // it.
    EXPECT_EQ(f.readAll(), QByteArray("abc"));
}

} // namespace

// The boxes themselves: Escape gives the answer the core names for it.
TEST(Dialoge, EscapeGivesTheAnswerTheCoreNames)
{
    // The expected answers are written out by hand: for the question Escape means Nein although
    // the default is Ja, and a box with a single OK gives OK.
    const struct {
        const char* name;
        DialogArt art;
        std::string text;
        std::vector<Dialogknopf> knoepfe;
        Dialogknopf standard;
        Dialogknopf erwartet;
    } faelle[] = {
        {"the save question, default Ja", DialogArt::Bestaetigung, fenster::Speicherfrage(), {Dialogknopf::Ja, Dialogknopf::Nein}, Dialogknopf::Ja,
         Dialogknopf::Nein},
        {"the report", DialogArt::Information, Speicherbericht("KIVORA_201.BMP"), {Dialogknopf::OK}, Dialogknopf::OK, Dialogknopf::OK},
    };
    for (const auto& f : faelle) {
        const desktop::DialogAnfrage anfrage{f.art, fenster::titelFuer(f.art), f.text, f.knoepfe, f.standard,
                                             fenster::escapeKnopf(f.knoepfe, f.standard)};
        // Escape once the box is up; the timer asks until it is.
        QTimer taste;
        // MessageDlg does not return until the box is answered, so the key has to come from a
        // timer that runs inside the box's event loop. While no modal widget is up, the tick does
        // nothing and the next one tries again; stopping first keeps a second Escape from being
        // sent.
        QObject::connect(&taste, &QTimer::timeout, [&taste] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                taste.stop();
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        taste.start(10);
        EXPECT_EQ(desktop::MessageDlg(anfrage), f.erwartet) << f.name;
    }
}
