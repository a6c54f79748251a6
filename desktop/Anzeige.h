#pragma once
// Whether the window can be shown, decided before the toolkit starts: without a
// display the toolkit aborts with several lines of its own, so the program checks the
// platform the toolkit would choose first and, if it cannot be opened, says in one
// German line how to start it under a virtual X server.

#include <memory>

struct xcb_connection_t;

namespace kivora::desktop {

/// The check's answer: true when a display can be opened. An X connection that
/// succeeded stays open while the answer lives. The toolkit opens its own in the
/// meantime; an X server that resets when its last client leaves (Xvfb as xvfb-run
/// starts it) would otherwise be resetting just then and refuse it.
class Anzeigepruefung {
public:
    Anzeigepruefung() = default;
    Anzeigepruefung(bool vorhanden, xcb_connection_t* x);

    explicit operator bool() const { return vorhanden_; }
    /// Closes the check's own connection, once the toolkit holds one.
    void freigeben() { x_.reset(); }

private:
    struct XTrennen {
        void operator()(xcb_connection_t* x) const;
    };
    bool vorhanden_ = false;
    std::unique_ptr<xcb_connection_t, XTrennen> x_;
};

/// Whether a platform the toolkit would try can be opened. The candidates come, as
/// the toolkit takes them, from `-platform NAME` on the command line, else
/// QT_QPA_PLATFORM (alternatives separated by ';'), else WAYLAND_DISPLAY or
/// XDG_SESSION_TYPE=wayland, DISPLAY, and the default xcb. An X display counts when a
/// connection to it succeeds (DISPLAY, or `-display NAME`), a Wayland display when
/// its socket accepts a connection; any other platform named explicitly (offscreen,
/// minimal, vnc, ...) needs no display and counts.
Anzeigepruefung anzeigeVorhanden(int argc, const char* const argv[]);

} // namespace kivora::desktop
