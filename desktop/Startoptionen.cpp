/*
 * Carries the starting choices from the command line to the window. The options are first
 * registered on the parser; once it has parsed, startoptionenLesen() gathers their values as plain
 * text and leaves checking and conversion to the core, which returns a Startzustand. That state
 * sets the language before the window exists and later drives Widgetbedienung, which acts on the
 * window's controls. The help output is taken from the parser and patched as text.
 */
#include "desktop/Startoptionen.h"

#include "core/fenster/Aufbau.h"
#include "desktop/Hauptfenster.h"
#include "desktop/Umwandlung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QLineEdit>
#include <QSlider>

namespace kivora::desktop {

// An option with a value name takes a value; those without one (dark, predict, limits) are plain
// switches, read with isSet(). A name changed here must change in startoptionenLesen() too, which
// looks the options up by the same strings.
void startoptionenAnmelden(QCommandLineParser& p)
{
    p.addOption({QStringLiteral("example"),
                 desktop::qText(katalog::Text::HilfeBeispiel),
                 QStringLiteral("0|1|2|3|4")});
    p.addOption({QStringLiteral("e"), desktop::qText(katalog::Text::HilfeE),
                 QStringLiteral("FORMULA")});
    p.addOption({QStringLiteral("g"), desktop::qText(katalog::Text::HilfeG),
                 QStringLiteral("FORMULA")});
    p.addOption({QStringLiteral("fold"), desktop::qText(katalog::Text::HilfeFaltung), QStringLiteral("none|e|g")});
    p.addOption({QStringLiteral("position"), desktop::qText(katalog::Text::HilfePosition),
                 QStringLiteral("%1..%2").arg(fenster::zeitbereich.anfang).arg(fenster::zeitbereich.ende)});
    p.addOption({QStringLiteral("dark"), desktop::qText(katalog::Text::HilfeDunkel)});
    p.addOption({QStringLiteral("predict"),
                 desktop::qText(katalog::Text::HilfeVorhersage)});
    p.addOption({QStringLiteral("exercise"), desktop::qText(katalog::Text::HilfeExercise), QStringLiteral("1..999999")});
    p.addOption({QStringLiteral("number"), desktop::qText(katalog::Text::HilfeNumber), QStringLiteral("1..5")});
    p.addOption({QStringLiteral("limits"),
                 desktop::qText(katalog::Text::HilfeGrenzen)});
    p.addOption({QStringLiteral("lang"), desktop::qText(katalog::Text::HilfeSprache), QStringLiteral("de|en")});
}

std::unique_ptr<QTranslator> spracheEinstellen(const fenster::Startzustand& wahl)
{
    katalog::sprache = wahl.sprache.value_or(katalog::Sprache::De);
    auto uebersetzung = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + QString::fromLatin1(katalog::kuerzel(katalog::sprache).data());
    // Without a matching file the result is null, yet the catalogue's language set above stays in
    // force.
    if (!uebersetzung->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    // installTranslator() takes no ownership. The returned pointer keeps the translator alive, and
    // destroying it removes it from the application, so a caller that drops the result loses Qt's
    // translations at once.
    QCoreApplication::installTranslator(uebersetzung.get());
    return uebersetzung;
}
bool hilfeGefragt(const QCommandLineParser& p)
{
    return p.isSet(QStringLiteral("help")) || p.isSet(QStringLiteral("help-all"));
}

QString hilfetext(const QCommandLineParser& p)
{
    QString text = p.helpText();
    for (const char name : {'e', 'g'}) {
        // "  -e <FORMULA>   Formula …": one dash more, one space less before the text, so
        // that the column of texts stays where it is.
        const QString zeile = QStringLiteral("\n  -%1 <FORMULA>").arg(QLatin1Char(name));
        const qsizetype stelle = text.indexOf(zeile);
        if (stelle < 0)
            continue;
        const qsizetype ende = stelle + zeile.size();
        if (text.mid(ende, 2) == QStringLiteral("  "))
            text.remove(ende, 1);
        // Offset 3 skips the newline and two spaces, so "\n  -e" becomes "\n  --e". The space
        // removed above lies further right, which leaves stelle valid.
        text.insert(stelle + 3, QLatin1Char('-'));
    }
    // --help-all is answered with this same text: the toolkit's options are not listed.
    text.replace(QStringLiteral("Displays help including Qt specific options."), desktop::qText(katalog::Text::HilfeAlles));
    return text;
}

fenster::Startzustand startoptionenLesen(const QCommandLineParser& p)
{
    // Keeps an option that was not given (nullopt) apart from one given with an empty value.
    const auto wert = [&p](const char* name) -> std::optional<std::string> {
        const QString n = QString::fromLatin1(name);
        if (!p.isSet(n))
            return std::nullopt;
        return p.value(n).toUtf8().toStdString();
    };
    std::vector<std::string> namen;
    for (const QString& n : p.optionNames())
        namen.push_back(n.toStdString());
    // optionNames() lists a repeated option once per use, while value() returns just the last one,
    // so duplicates have to be caught from the names.
    fenster::einmalPruefen(namen);
    fenster::Optionswerte w;
    w.beispiel = wert("example");
    w.klappen = wert("fold");
    w.position = wert("position");
    w.e = wert("e");
    w.g = wert("g");
    w.dunkel = p.isSet(QStringLiteral("dark"));
    w.vorhersage = p.isSet(QStringLiteral("predict"));
    w.grenzen = p.isSet(QStringLiteral("limits"));
    w.uebung = wert("exercise");
    w.nummer = wert("number");
    w.sprache = wert("lang");
    return fenster::optionenLesen(w);
}

void startzustandHerstellen(Hauptfenster& fenster, const fenster::Startzustand& zustand)
{
    fenster.ersteDarstellung();
    Widgetbedienung bedienung(fenster);
    fenster::anwenden(zustand, bedienung);
}

void Widgetbedienung::farbenUmschalten()
{
    fenster_.ausfuehren(&fenster::TForm1::B_invertClick);
}

void Widgetbedienung::vorhersageUmschalten()
{
    if (auto* b = fenster_.findChild<QPushButton*>(QStringLiteral("B_vorhersage")))
        b->click();
}

void Widgetbedienung::grenzenUmschalten()
{
    if (auto* b = fenster_.findChild<QPushButton*>(QString::fromStdString(fenster::grenzenSchalter)))
        b->click();
}

// 0 stands for the typed "?"; other numbers count from 1 while the box counts from 0, so 3 picks
// index 2.
void Widgetbedienung::beispielWaehlen(int beispiel)
{
    if (beispiel == 0)
        fenster_.CB_bsp->tippen(QStringLiteral("?"));
    else
        fenster_.CB_bsp->waehlen(beispiel - 1);
}

void Widgetbedienung::klappenWaehlen(int item)
{
    fenster_.RG_klapp->waehlen(item);
}

// setText() does not emit textEdited, so the core is told directly. Field 0 is E_e, any other
// number E_g.
void Widgetbedienung::formelEingeben(int feld, const std::string& text)
{
    if (auto* f = fenster_.findChild<QLineEdit*>(feld == 0 ? QStringLiteral("E_e") : QStringLiteral("E_g")))
        f->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    fenster_.Form.formelEingegeben(feld, text);
}

void Widgetbedienung::uebungOeffnen(const fenster::Uebungsstart& start)
{
    fenster_.Form.uebungOeffnen(start);
}

// setValue() clamps to the slider's range and signals only a real change.
void Widgetbedienung::zeitWaehlen(int position)
{
    fenster_.TB_zeit->setValue(position);
}

} // namespace kivora::desktop
