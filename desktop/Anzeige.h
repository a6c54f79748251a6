#pragma once
// Whether the window can be shown, decided before the toolkit starts: without a
// display the toolkit aborts with several lines of its own, so the program checks the
// platform the toolkit would choose first and, if it cannot be opened, says in one
// German line how to start it under a virtual X server.

namespace kivora::desktop {

/// True when a platform the toolkit would try can be opened. The candidates come, as
/// the toolkit takes them, from `-platform NAME` on the command line, else
/// QT_QPA_PLATFORM (alternatives separated by ';'), else WAYLAND_DISPLAY or
/// XDG_SESSION_TYPE=wayland, DISPLAY, and the default xcb. An X display counts when a
/// connection to it succeeds (DISPLAY, or `-display NAME`), a Wayland display when
/// its socket accepts a connection; any other platform named explicitly (offscreen,
/// minimal, vnc, ...) needs no display and counts.
bool anzeigeVorhanden(int argc, const char* const argv[]);

/// The line printed on stderr when there is none (UTF-8).
extern const char* const keineAnzeige;

} // namespace kivora::desktop
