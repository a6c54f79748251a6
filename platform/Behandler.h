#pragma once
// Every event handler runs through `behandeln`. A run-time error ends the handler in
// which it happened and, at the outermost handler, is shown by the default error
// report; what was drawn so far stays and the program goes on.
//
// Handlers nest when code raises an event (setting a track bar's position runs its
// change handler). An error must not unwind through the toolkit's own frames, so a
// nested handler keeps its error, and the code that raised the event passes it on
// with `ausstehendenFehlerWeitergeben` once the toolkit call has returned.

#include <functional>

namespace kivora::platform {

/// Runs `handler`. `aufraeumen` runs when the outermost handler ends, before any
/// error report is shown (e.g. to finish and show what was drawn).
void behandeln(const std::function<void()>& handler, const std::function<void()>& aufraeumen = {});

/// Rethrows the error that a nested handler stored, if any.
void ausstehendenFehlerWeitergeben();

} // namespace kivora::platform
