// Saving the window as the lowest free numbered BMP file in the working directory.

#include "Fenster.h"
#include "Dateien.h"
#include "Laufzeitfehler.h"
#include "Texte.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace kivora;
using namespace kivora::test;
using platform::DialogArt;
using platform::Knopf;

namespace {

QString name(int n)
{
    return QStringLiteral("KIVORA_2%1.BMP").arg(n, 2, 10, QLatin1Char('0'));
}

/// A program whose working directory is an empty temporary one.
class Speichern : public ::testing::Test {
protected:
    Speichern() : vorher(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~Speichern() override { QDir::setCurrent(vorher); }

    void anlegen(int n, const QByteArray& inhalt = "vorher")
    {
        QFile f(dir.filePath(name(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QStringList dateien() const { return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

    QTemporaryDir dir;
    QString vorher;
    Programm p;
};

TEST_F(Speichern, FirstCaptureGoesToNumberOneAtTheClientSize)
{
    p->CB_bsp->waehlen(1);
    p->RG_klapp->waehlen(1);
    p.dialoge.anfragen.clear();
    p->ausfuehren(&app::TForm1::B_bmpClick);

    ASSERT_EQ(p.dialoge.anfragen.size(), 2u);
    const auto& frage = p.dialoge.anfragen[0];
    EXPECT_EQ(frage.titel, QStringLiteral("Bestätigen"));
    EXPECT_EQ(frage.text, QStringLiteral("Möchten Sie die aktuelle Bildschirm- Anzeige\r\r"
                                         "  wirklich als  BITMAP- DATEI  abspeichern ?\r\r"
                                         "  [ Dateigröße je nach Display ca. 3-10 MB ] \r\r"));
    EXPECT_EQ(frage.knoepfe, (std::vector<Knopf>{Knopf::Ja, Knopf::Nein}));
    EXPECT_EQ(frage.standard, Knopf::Ja);
    EXPECT_EQ(p.dialoge.anfragen[1].text, app::Speicherbericht(name(1)));
    EXPECT_EQ(p.dialoge.anfragen[1].knoepfe, std::vector<Knopf>{Knopf::OK});

    ASSERT_EQ(dateien(), QStringList{name(1)});
    const QImage bild(dir.filePath(name(1)));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), app::TForm1::clientGroesse);
    EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32), p->clientBild().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(platform::mauszeiger(), platform::Mauszeiger::Standard);
}

TEST_F(Speichern, TheKeyCtrlSSavesToo)
{
    QApplication::setActiveWindow(p.form.get());
    QTest::keyClick(p.form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dateien(), QStringList{name(1)});
}

TEST_F(Speichern, TakesTheLowestFreeNumber)
{
    anlegen(1);
    anlegen(2);
    anlegen(4);
    p->ausfuehren(&app::TForm1::B_bmpClick);
    EXPECT_EQ(dateien(), (QStringList{name(1), name(2), name(3), name(4)}));
    EXPECT_EQ(p.dialoge.anfragen.back().text, app::Speicherbericht(name(3)));
}

TEST_F(Speichern, NothingIsReplacedWhateverStandsUnderTheName)
{
    anlegen(1, "unlesbar");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(name(1))).constData(), 0), 0);
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nirgends")), dir.filePath(name(2)))); // broken link
    ASSERT_TRUE(QDir(dir.path()).mkdir(name(3)));
    p->ausfuehren(&app::TForm1::B_bmpClick);

    EXPECT_EQ(p.dialoge.anfragen.back().text, app::Speicherbericht(name(4)));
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
    std::vector<platform::Mauszeiger> zeiger;
    platform::antworterSetzen([&](const platform::DialogAnfrage& d) {
        p.dialoge.anfragen.push_back(d);
        zeiger.push_back(platform::mauszeiger());
        return d.standard;
    });
    p->ausfuehren(&app::TForm1::B_bmpClick);
    ASSERT_EQ(p.dialoge.anfragen.size(), 2u);
    const auto& warnung = p.dialoge.anfragen[1];
    EXPECT_EQ(warnung.art, DialogArt::Warnung);
    EXPECT_EQ(warnung.titel, QStringLiteral("Warnung"));
    EXPECT_EQ(warnung.text, QStringLiteral("     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r"
                                           "      Alle Nummern von 01 mit 99 sind bereits belegt.\r\r"
                                           " Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.\r\r"
                                           "    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei."));
    EXPECT_EQ(zeiger[1], platform::Mauszeiger::Standard);
    EXPECT_EQ(dateien().size(), 99);
    EXPECT_EQ(platform::mauszeiger(), platform::Mauszeiger::Standard);
}

TEST_F(Speichern, AnsweringNoDoesNothing)
{
    p.dialoge.antwort = Knopf::Nein;
    p->ausfuehren(&app::TForm1::B_bmpClick);
    EXPECT_EQ(p.dialoge.anfragen.size(), 1u);
    EXPECT_TRUE(dateien().isEmpty());
}

TEST_F(Speichern, AFailedWriteIsReportedWithPathAndReasonAndLeavesNothing)
{
    // Root may write anywhere; a working directory that no longer exists stops it.
    const QString weg = dir.filePath(QStringLiteral("weg"));
    ASSERT_TRUE(QDir().mkpath(weg));
    ASSERT_TRUE(QDir::setCurrent(weg));
    ASSERT_EQ(::rmdir(QFile::encodeName(weg).constData()), 0);

    p->ausfuehren(&app::TForm1::B_bmpClick);
    ASSERT_EQ(p.dialoge.fehler().size(), 1u);
    const QString text = p.dialoge.fehler()[0];
    EXPECT_TRUE(text.startsWith(QStringLiteral("Datei \""))) << text.toStdString();
    EXPECT_TRUE(text.contains(name(1) + QStringLiteral("\" kann nicht erstellt werden. No such file or directory.")))
        << text.toStdString();
    EXPECT_EQ(p.dialoge.anfragen.back().titel, QStringLiteral("KIVORA_2"));
    EXPECT_NE(p.dialoge.anfragen.back().text, app::Speicherbericht(name(1)));
    EXPECT_EQ(platform::mauszeiger(), platform::Mauszeiger::Standard);
    EXPECT_TRUE(dateien().isEmpty());
}

TEST(SpeichernText, ReportForNumberSeven)
{
    EXPECT_EQ(app::Speicherbericht(QStringLiteral("KIVORA_207.BMP")),
              QStringLiteral("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit KIVORA_2\r\r"
                             "als Datei  >>KIVORA_207.BMP<<  abgespeichert."));
}

TEST(SpeichernText, ExclusiveWriteNeverReplacesAFile)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("a.bmp"));
    platform::exklusivSchreiben(pfad, "abc");
    EXPECT_THROW(platform::exklusivSchreiben(pfad, "def"), platform::Laufzeitfehler); // exists: not replaced
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("abc"));
}

} // namespace
