/*
 * Sends each message through one path: MessageDlg packs caption, text, buttons and default into a
 * request, then passes it to the installed answerer or, if there is none, to a modal QMessageBox.
 * The answerer is one process-wide function, so installing another replaces it for all later
 * dialogs.
 */
#include "Dialoge.h"

#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace kivora::platform {

namespace {

DialogAntworter& antworter()
{
    // Starts out empty, so real boxes appear until an answerer is installed.
    static DialogAntworter a;
    return a;
}

QString titelFuer(DialogArt art)
{
    switch (art) {
    case DialogArt::Information: return QStringLiteral("Informationen");
    case DialogArt::Bestaetigung: return QStringLiteral("Bestätigen");
    case DialogArt::Warnung: return QStringLiteral("Warnung");
    case DialogArt::Fehler: return anwendungsTitel;
    }
    return {};
}

QMessageBox::Icon symbolFuer(DialogArt art)
{
    switch (art) {
    case DialogArt::Information: return QMessageBox::Information;
    case DialogArt::Bestaetigung: return QMessageBox::Question;
    case DialogArt::Warnung: return QMessageBox::Warning;
    case DialogArt::Fehler: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

Knopf zeigen(const DialogAnfrage& anfrage)
{
    // Only the displayed copy gets line feeds; the request keeps its carriage returns, so an
    // answerer sees the text unchanged.
    QMessageBox box(symbolFuer(anfrage.art), anfrage.titel, QString(anfrage.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Without this Qt guesses the format, and a message containing tags could be rendered as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton*, Knopf> zuordnung;
    for (Knopf k : anfrage.knoepfe) {
        QPushButton* b = box.addButton(knopfText(k), k == Knopf::Nein ? QMessageBox::NoRole : QMessageBox::YesRole);
        zuordnung[b] = k;
        if (k == anfrage.standard)
            box.setDefaultButton(b);
    }
    box.exec();
    const auto it = zuordnung.find(box.clickedButton());
    // A clicked button missing from the map, null included, yields the default.
    return it != zuordnung.end() ? it->second : anfrage.standard;
}

} // namespace

QString knopfText(Knopf k)
{
    switch (k) {
    case Knopf::OK: return QStringLiteral("OK");
    case Knopf::Ja: return QStringLiteral("&Ja");
    case Knopf::Nein: return QStringLiteral("&Nein");
    }
    return {};
}

void antworterSetzen(DialogAntworter a)
{
    antworter() = std::move(a);
}

Knopf MessageDlg(const QString& text, DialogArt art, std::vector<Knopf> knoepfe, Knopf standard)
{
    const DialogAnfrage anfrage{art, titelFuer(art), text, std::move(knoepfe), standard};
    if (antworter())
        return antworter()(anfrage);
    return zeigen(anfrage);
}

void Fehlerbericht(const QString& fehlertext)
{
    // The full stop is added unconditionally, so "Datei fehlt" becomes "Datei fehlt." and callers
    // leave it off.
    MessageDlg(fehlertext + QLatin1Char('.'), DialogArt::Fehler, {Knopf::OK}, Knopf::OK);
}

} // namespace kivora::platform
