#pragma once
// The starting choices on the desktop: the options `--example`, `--fold`, `--position`
// and `--dark` that the renderer and the program share (their help texts and their
// checks, which are the core's), and a user's actions carried out through the window's
// widgets, so that each control shows the choice and reports it as a user's would.

#include "core/fenster/Startzustand.h"

#include <QCommandLineParser>
#include <QTranslator>

#include <memory>

namespace kivora::desktop {

class Hauptfenster;

/// Adds the four options to `p`, without defaults: an option not given is no choice.
void startoptionenAnmelden(QCommandLineParser& p);

/// Puts the language of `wahl` (German where it names none) in force, before the window
/// is built, and installs the toolkit's own translations of it where there are any (a
/// field's context menu, a standard dialog's buttons), for as long as the result lives.
/// Called after the options are read: the command line's lines, the toolkit's among
/// them, are the same in both languages.
std::unique_ptr<QTranslator> spracheEinstellen(const fenster::Startzustand& wahl);

/// Whether `p` was asked for its help: `--help` (`-h`, `-?`), or `--help-all`, which the
/// toolkit's help option adds and which is answered alike.
bool hilfeGefragt(const QCommandLineParser& p);

/// The help text of `p`, with the one-letter options written as the README and users write
/// them (`--e`, `--g`), where the parser lists them with one dash, and `--help-all` said
/// to give the same text.
QString hilfetext(const QCommandLineParser& p);

/// The four options' values in the parsed `p`, checked by the core; throws
/// `fenster::Optionsfehler` for an option of any name given twice, else for the first
/// bad value.
fenster::Startzustand startoptionenLesen(const QCommandLineParser& p);

/// Makes the choices on `fenster` as its user would once start-up is over: after the
/// window's first display (made now if it has not been painted yet).
void startzustandHerstellen(Hauptfenster& fenster, const fenster::Startzustand& zustand);

/// A user's actions on the window's widgets: the example box picks an item (or is typed
/// into), a radio button is clicked, the track bar moves, the toggle "Vorhersage" is
/// clicked, and so is "Grenzen"; the colour switch runs as Ctrl+I runs it; an exercise
/// opens as its link does.
class Widgetbedienung : public fenster::Bedienung {
public:
    explicit Widgetbedienung(Hauptfenster& fenster) : fenster_(fenster) {}
    void farbenUmschalten() override;
    void vorhersageUmschalten() override;
    void grenzenUmschalten() override;
    void beispielWaehlen(int beispiel) override;
    void klappenWaehlen(int item) override;
    void zeitWaehlen(int position) override;
    void formelEingeben(int feld, const std::string& text) override;
    void uebungOeffnen(const fenster::Uebungsstart& start) override;

private:
    Hauptfenster& fenster_;
};

} // namespace kivora::desktop
