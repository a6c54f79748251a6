/*
 * Decides whether a display can be opened by trying the platforms in the order the options and
 * environment give, stopping at the first that counts. An X candidate is tested with a real
 * connection, which passes into the answer and is closed with it; a Wayland candidate is tested
 * with a socket connection that is closed at once. When no candidate counts, the
 * default-constructed answer reads as false.
 */
#include "desktop/Anzeige.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace kivora::desktop {

namespace {

// Unset and empty variables both come back as an empty string, so callers need one test for both.
std::string umgebung(const char* name)
{
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

/// An open connection to the X display, or null.
xcb_connection_t* xAnzeige(const std::string& name)
{
    xcb_connection_t* verbindung = xcb_connect(name.empty() ? nullptr : name.c_str(), nullptr);
    if (xcb_connection_has_error(verbindung) == 0)
        return verbindung;
    xcb_disconnect(verbindung); // also frees a connection in the error state
    return nullptr;
}

bool waylandAnzeige()
{
    std::string name = umgebung("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    if (name.front() != '/') {
        const std::string laufzeit = umgebung("XDG_RUNTIME_DIR");
        if (laufzeit.empty())
            return false;
        name = laufzeit + '/' + name;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // The path must be shorter than `sun_path`, since the copy below includes the terminating
    // zero.
    if (name.size() >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, name.c_str(), name.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool gut = ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return gut;
}

// Empty pieces are kept: "wayland;xcb" gives two pieces, "xcb;" gives "xcb" and "", and an empty
// text gives one empty piece. The result therefore has at least one element, which the caller's
// `front()` relies on.
std::vector<std::string> teilen(const std::string& text, char trenner)
{
    std::vector<std::string> teile;
    std::string::size_type anfang = 0;
    for (;;) {
        const auto ende = text.find(trenner, anfang);
        teile.push_back(text.substr(anfang, ende - anfang));
        if (ende == std::string::npos)
            return teile;
        anfang = ende + 1;
    }
}

} // namespace

Anzeigepruefung::Anzeigepruefung(bool vorhanden, xcb_connection_t* x)
    : vorhanden_(vorhanden), x_(x)
{
}

void Anzeigepruefung::XTrennen::operator()(xcb_connection_t* x) const
{
    xcb_disconnect(x);
}

Anzeigepruefung anzeigeVorhanden(int argc, const char* const argv[])
{
    std::string plattform = umgebung("QT_QPA_PLATFORM");
    std::string xName = umgebung("DISPLAY");
    // Stops before the last argument, because an option needs a value after it; a repeated
    // option's last value wins.
    for (int i = 1; i + 1 < argc; ++i) {
        // The toolkit reads its options with one dash or two.
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        if (arg == "-platform")
            plattform = argv[++i];
        else if (arg == "-display")
            xName = argv[++i];
    }
    if (plattform.empty()) {
        if (!umgebung("WAYLAND_DISPLAY").empty() || umgebung("XDG_SESSION_TYPE") == "wayland")
            plattform = "wayland;";
        plattform += "xcb";
    }
    for (const std::string& kandidat : teilen(plattform, ';')) {
        // Drops the platform's own options: "offscreen:a=b" is judged as "offscreen".
        const std::string basis = teilen(kandidat, ':').front();
        if (basis.empty())
            continue;
        if (basis == "xcb") {
            if (xcb_connection_t* x = xAnzeige(xName))
                return {true, x};
        } else if (basis.starts_with("wayland")) {
            if (waylandAnzeige())
                return {true, nullptr};
        } else {
            return {true, nullptr};
        }
    }
    return {};
}

} // namespace kivora::desktop
