#pragma once
// Every event handler runs through `behandeln`. A run-time error ends the handler in
// which it happened and, at the outermost handler, is shown by the default error
// report; what was drawn so far stays and the program goes on.
//
// Handlers nest when code raises an event (setting a track bar's position runs its
// change handler; a dialog answered at once runs its continuation). An error must not
// unwind through the code that raised the event, which may be a toolkit's, so a nested
// handler keeps its error and `ereignisAusloesen` passes it on once the raising call
// has returned.

#include <functional>
#include <string>

namespace kivora::fenster {

/// Runs `handler`. `aufraeumen` runs when the outermost handler ends, before any
/// error report is shown; `berichten` shows the error's text (without the full stop).
void behandeln(const std::function<void()>& handler, const std::function<void()>& aufraeumen,
               const std::function<void(const std::string&)>& berichten);

/// Runs `ausloesen`, which raises an event from code, then rethrows the error that a
/// handler nested in it stored, if any.
void ereignisAusloesen(const std::function<void()>& ausloesen);

/// Back to no handler running and no error stored, for tests.
void behandlerZuruecksetzen();

} // namespace kivora::fenster
