#pragma once
// Modal message dialogs with the classic German captions and buttons, and the
// default error report. Tests (and the off-screen renderer) install an answerer that
// sees each dialog's exact text and answers it without a person.

#include <QString>

#include <functional>
#include <vector>

namespace kivora::platform {

enum class DialogArt { Information, Bestaetigung, Warnung, Fehler };
enum class Knopf { OK, Ja, Nein };

struct DialogAnfrage {
    DialogArt art;
    QString titel; ///< caption as shown
    QString text;  ///< exact text, lines joined by carriage returns
    std::vector<Knopf> knoepfe;
    Knopf standard;
};

using DialogAntworter = std::function<Knopf(const DialogAnfrage&)>;

/// Installs an answerer in place of the modal boxes; an empty function restores them.
void antworterSetzen(DialogAntworter antworter);

/// Shows a modal message dialog and returns the button chosen. Closing the box
/// without a button counts as its default button.
Knopf MessageDlg(const QString& text, DialogArt art, std::vector<Knopf> knoepfe, Knopf standard);

/// The application's title, the caption of the default error report.
inline const QString anwendungsTitel = QStringLiteral("KIVORA_2");

/// The default error report: error icon, the application's title, the text and a full stop.
void Fehlerbericht(const QString& fehlertext);

QString knopfText(Knopf k);

} // namespace kivora::platform
