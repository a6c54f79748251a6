#pragma once
// The desktop's message dialogs: modal boxes with the classic German captions and
// buttons, the error icon for the default error report. Tests (and the off-screen
// renderer) install an answerer that sees each dialog's exact text and answers it
// without a person.

#include "core/fenster/Port.h"

#include <functional>

namespace kivora::desktop {

using fenster::DialogAnfrage;
using fenster::DialogArt;
using fenster::Dialogknopf;

using DialogAntworter = std::function<Dialogknopf(const DialogAnfrage&)>;

/// Installs an answerer in place of the modal boxes; an empty function restores them.
void antworterSetzen(DialogAntworter antworter);

/// Shows a modal message dialog and returns the button chosen. Closing the box
/// without a button counts as Escape: the request's `escape`.
Dialogknopf MessageDlg(const DialogAnfrage& anfrage);

} // namespace kivora::desktop
