/*
 * Routes each dialog request either to the installed answerer or to a modal message box. The
 * answerer is shared by the whole process and is looked up at each call, so a change applies from
 * the next dialog on.
 */
#include "desktop/Dialoge.h"

#include "desktop/Umwandlung.h"

#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace kivora::desktop {

namespace {

DialogAntworter& antworter()
{
    static DialogAntworter a;
    return a;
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

Dialogknopf zeigen(const DialogAnfrage& anfrage)
{
    // Carriage returns in the text become line feeds, which the box shows as line breaks.
    QMessageBox box(symbolFuer(anfrage.art), qText(anfrage.titel), qText(anfrage.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Plain text keeps characters such as "<" in a message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    // The buttons are custom ones, so the result is found from the clicked button's pointer rather
    // than from what `exec` returns.
    std::map<QAbstractButton*, Dialogknopf> zuordnung;
    for (Dialogknopf k : anfrage.knoepfe) {
        QPushButton* b = box.addButton(qText(fenster::knopfText(k)), k == Dialogknopf::Nein ? QMessageBox::NoRole : QMessageBox::YesRole);
        zuordnung[b] = k;
        if (k == anfrage.standard)
            box.setDefaultButton(b);
        if (k == anfrage.escape)
            box.setEscapeButton(b);
    }
    box.exec();
    const auto it = zuordnung.find(box.clickedButton());
    // No known button clicked means the box was closed otherwise, which answers as `escape`.
    return it != zuordnung.end() ? it->second : anfrage.escape;
}

} // namespace

void antworterSetzen(DialogAntworter a)
{
    antworter() = std::move(a);
}

Dialogknopf MessageDlg(const DialogAnfrage& anfrage)
{
    if (antworter())
        return antworter()(anfrage);
    return zeigen(anfrage);
}

} // namespace kivora::desktop
