// The desktop program started in a state: the choices made on its widgets after the
// first display, the same picture as the renderer's, and a bad value refused as the
// renderer refuses it, before a window opens.

#include "desktop/Startoptionen.h"
#include "tests/desktop/Programm.h"

#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace kivora;
using namespace kivora::test;
using plot::Faltung;

namespace {

// What a finished process leaves behind. starten fills it by position, and the error stream comes
// before the standard output: both are QString, so swapping them would compile and mix up the
// streams.
struct Lauf {
    int code;
    QString fehler;
    QString ausgabe;
};

/// Runs `programm`; `anzeige`: with the off-screen platform, else with no display named
/// at all.
Lauf starten(const QString& programm, const QStringList& argumente, bool anzeige = true)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits the caller's environment, but with a fixed locale, so that its messages
    // and numbers do not depend on the machine the test runs on.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!anzeige)
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
    // A session has its runtime folder; without one the toolkit says so on stderr.
    QTemporaryDir laufzeit;
    // Qt expects the runtime folder to be accessible to its owner alone and warns otherwise. Such
    // a warning would break the tests that compare the error stream as a whole.
    QFile::setPermissions(laufzeit.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    p.setProcessEnvironment(env);
    // The arguments go to the process as a list without a shell, so formulas such as "tri(t - 1)"
    // need no quoting.
    p.start(programm, argumente);
    // EXPECT rather than ASSERT, because gtest's ASSERT returns without a value and cannot stand
    // in a function that returns a Lauf.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(p.readAllStandardOutput())};
}

// Sets the four choices most cases need. Formulas, limits and language keep their defaults until
// the caller changes them. An empty position means that none was asked for, which is different
// from 0.
fenster::Startzustand zustand(std::optional<int> beispiel, Faltung klappen, std::optional<int> position, bool dunkel)
{
    fenster::Startzustand z;
    z.beispiel = beispiel;
    z.klappen = klappen;
    z.position = position;
    z.dunkel = dunkel;
    return z;
}

TEST(Startoptionen, TheWindowShowsTheChoicesAndTheRenderersPicture)
{
    // The window is drawn in this process and the renderer runs with LC_ALL=C, so both have to
    // write numbers the same way for the pictures to agree.
    LocaleScope c(QLocale::c());
    // Each row holds the same choices twice, as a state for the window and as options for the
    // renderer, followed by the expected widget values. Example n is list index n - 1, fold e is
    // 0, g is 1 and none is -1. Positions count 50 to the second: 125 is 2.5 s and -100 is -2 s.
    const struct {
        const char* name;
        fenster::Startzustand zustand;
        QStringList optionen;
        int beispiel, klappen, position;
        bool reglerSichtbar;
    } faelle[] = {
        {"example 3, e folded, 2.5 s, dark", zustand(3, Faltung::E, 125, true),
         {"--example", "3", "--fold", "e", "--position", "125", "--dark"}, 2, 0, 125, true},
        // Example 2 puts the track bar at −2 s by itself, which the time then moves on.
        {"example 2, g folded, 1 s", zustand(2, Faltung::G, 50, false),
         {"--example", "2", "--fold", "g", "--position", "50"}, 1, 1, 50, true},
        {"example 2 alone", zustand(2, Faltung::Keine, std::nullopt, false), {"--example", "2"}, 1, -1, -100, false},
        {"own signals, g folded, 1 s",
         [] {
             fenster::Startzustand z = zustand(4, Faltung::G, 50, false);
             z.e = "rect(t)";
             z.g = "tri(t - 1)";
             return z;
         }(),
         {"--example", "4", "--e", "rect(t)", "--g", "tri(t - 1)", "--fold", "g", "--position", "50"}, 3, 1, 50, true},
    };
    QTemporaryDir dir;
    for (const auto& f : faelle) {
        // A new program for each row, so that no widget keeps a choice from the row before.
        Programm p;
        desktop::startzustandHerstellen(*p, f.zustand);
        EXPECT_EQ(p->CB_bsp->ItemIndex(), f.beispiel) << f.name;
        // The choice is checked on the widget above and here in the core's form behind it, which
        // must not drift apart.
        EXPECT_EQ(p->Form.CB_bsp.ItemIndex, f.beispiel) << f.name;
        EXPECT_EQ(p->RG_klapp->ItemIndex(), f.klappen) << f.name;
        EXPECT_EQ(p->TB_zeit->value(), f.position) << f.name;
        EXPECT_EQ(plot::bild.zeit_pos, f.position) << f.name;
        // isVisibleTo asks whether the track bar would show if the form did, so the answer does
        // not depend on the window being on screen.
        EXPECT_EQ(p->TB_zeit->isVisibleTo(p.form.get()), f.reglerSichtbar) << f.name;
        EXPECT_EQ(plot::bild.dunkel, f.zustand.dunkel) << f.name;
        EXPECT_TRUE(p.dialoge.anfragen.empty()) << f.name;

        // The renderer makes the same choices on the same widgets: the same client area.
        const QString bild = dir.filePath(QStringLiteral("b.png"));
        const Lauf l = starten(QStringLiteral(KIVORA_RENDER), f.optionen + QStringList{"--output", bild});
        // Without a successful run there is no picture to load, or the one of the previous row
        // still lies under the same name, so the test stops here.
        ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
        const QImage erwartet = QImage(bild).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(p->clientBild(1).convertToFormat(QImage::Format_RGB32) == erwartet) << f.name;
    }
}

TEST(Startoptionen, InEnglishTheWindowIsTheRenderersEnglishPicture)
{
    // A German number format: English texts still write the decimal point.
    LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
    // The same choices as in z below, spelled as options; a change to one needs the same change to
    // the other.
    const QStringList optionen{"--lang", "en", "--example", "3", "--fold", "e", "--position", "125", "--limits"};
    fenster::Startzustand z = zustand(3, Faltung::E, 125, false);
    z.grenzen = true;
    z.sprache = katalog::Sprache::En;
    // This variable is shared by the whole process, so tests that follow would run in English if
    // it stayed set. The guard below holds its address merely to be non-null, since a unique_ptr
    // calls its deleter for nothing else.
    katalog::sprache = katalog::Sprache::En;
    // German again after the test, however it ends.
    const std::unique_ptr<void, void (*)(void*)> deutsch(&katalog::sprache,
                                                         [](void*) { katalog::sprache = katalog::Sprache::De; });
    {
        // The inner block destroys the program before the guard switches the language back.
        Programm p;
        desktop::startzustandHerstellen(*p, z);
        // Compares the first 68 characters, which end inside a word. The part that matters is
        // "2.50 s" with a point, although the locale in force writes a comma.
        EXPECT_EQ(p->Form.beschreibung().bild.substr(0, 68),
                  "Example 3, folded: the input signal e(t), t = 2.50 s. The signals ov");
        QTemporaryDir dir;
        const QString bild = dir.filePath(QStringLiteral("b.png"));
        const Lauf l = starten(QStringLiteral(KIVORA_RENDER), optionen + QStringList{"--output", bild});
        ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
        const QImage erwartet = QImage(bild).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(p->clientBild(1).convertToFormat(QImage::Format_RGB32) == erwartet);
    }
}

TEST(Startoptionen, ABadValueEndsTheProgramWithTheRenderersLineBeforeAWindowOpens)
{
    // Some rows fix which complaint wins. "--example 9 --example 1" is refused for the repetition,
    // not for the 9, and "-g" counts as a repetition of "--g". "+5" is refused for its sign
    // although 5 is in range, and 251 is the first value past the upper end.
    const struct {
        QStringList argumente;
        const char* zeile;
    } faelle[] = {
        {{"--example", "5"}, "kivora2: --example must be 0, 1, 2, 3 or 4, not '5'\n"},
        {{"--example", "4", "--e", "rect(t)", "--g", "eps(t) / (t - 1)"},
         "kivora2: --g: Kein endlicher Wert bei t = 1.000 s\n"},
        {{"--example", "3", "--fold", "x"}, "kivora2: --fold must be none, e or g, not 'x'\n"},
        {{"--fold", "e", "--position", "+5"}, "kivora2: --position must be a whole number from -250 to 250, not '+5'\n"},
        {{"--position", "251", "--dark"}, "kivora2: --position must be a whole number from -250 to 250, not '251'\n"},
        {{"--frobnicate"}, "kivora2: Unknown option 'frobnicate'.\n"},
        {{"--lang", "fr"}, "kivora2: --lang must be de or en, not 'fr'\n"},
        {{"--lang", "en", "--e", "sinn(t)"}, "kivora2: --e: Unknown name \"sinn\" at position 1\n"},
        {{"--lang", "en", "--lang", "en"}, "kivora2: --lang is given more than once; give each option once\n"},
        {{"--example"}, "kivora2: Missing value after '--example'.\n"},
        {{"bild.png"}, "kivora2: unexpected argument: bild.png\n"},
        {{"--example", "9", "--example", "1"}, "kivora2: --example is given more than once; give each option once\n"},
        {{"--position", "300", "--position", "5"},
         "kivora2: --position is given more than once; give each option once\n"},
        {{"--dark", "--example", "1", "--dark"}, "kivora2: --dark is given more than once; give each option once\n"},
        {{"--e", "x", "--e", "y"}, "kivora2: --e is given more than once; give each option once\n"},
        {{"--g", "t", "-g", "t"}, "kivora2: --g is given more than once; give each option once\n"},
    };
    // The same line and code with a display and without one: no window is needed to say it.
    for (const bool anzeige : {true, false}) {
        for (const auto& f : faelle) {
            const Lauf l = starten(QStringLiteral(KIVORA_PROGRAMM), f.argumente, anzeige);
            EXPECT_EQ(l.code, 2) << f.argumente.join(' ').toStdString() << " display " << anzeige;
            // The whole error stream is compared, so an additional line from the toolkit fails the
            // test as well.
            EXPECT_EQ(l.fehler, QString::fromUtf8(f.zeile)) << f.argumente.join(' ').toStdString();
        }
        // The options as the README writes them, --e and --g with two dashes too.
        for (const char* frage : {"--help", "--help-all"}) {
            const Lauf hilfe = starten(QStringLiteral(KIVORA_PROGRAMM), {frage}, anzeige);
            EXPECT_EQ(hilfe.code, 0) << frage << " display " << anzeige;
            // Help goes to the standard output and leaves the error stream empty, with a display
            // and without one.
            EXPECT_EQ(hilfe.fehler, QString()) << frage << " display " << anzeige;
            for (const char* option : {"--example", "--e <FORMULA>", "--g <FORMULA>", "--fold", "--position", "--dark"})
                EXPECT_TRUE(hilfe.ausgabe.contains(QLatin1String(option))) << frage << " " << option;
            // Looks for white space, one dash, e or g, and a blank. " -e " would match, while "
            // --e <FORMULA>" does not, because a second dash follows the first.
            EXPECT_FALSE(hilfe.ausgabe.contains(QRegularExpression(QStringLiteral("\\s-[eg] ")))) << frage;
        }
    }
    // Without a display, good options reach the display's own line; so do the toolkit's
    // options that name one.
    for (const QStringList& a : {QStringList{"--example", "3"}, QStringList{"-platform", "xcb", "--fold", "e"}}) {
        // The second set names a platform itself, so it shows that such a request also ends in the
        // program's own message instead of the toolkit's.
        const Lauf l = starten(QStringLiteral(KIVORA_PROGRAMM), a, false);
        EXPECT_EQ(l.code, 2) << a.join(' ').toStdString();
        EXPECT_TRUE(l.fehler.startsWith(QStringLiteral("kivora2: Keine Anzeige gefunden."))) << l.fehler.toStdString();
    }
    const Lauf hilfe = starten(QStringLiteral(KIVORA_PROGRAMM), {"--help"});
    EXPECT_EQ(hilfe.code, 0);
    for (const char* option : {"--example", "--fold", "--position", "--dark", "<FORMULA>"})
        EXPECT_TRUE(hilfe.ausgabe.contains(QLatin1String(option))) << option;
}

} // namespace
