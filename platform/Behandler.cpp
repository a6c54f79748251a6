/*
 * Runs event handlers under a shared depth counter. The outermost call turns an error into report
 * text, while a nested one parks it in `ausstehend` until the raising code rethrows it or the
 * outermost call ends.
 */
#include "Behandler.h"

#include "Dialoge.h"
#include "Laufzeitfehler.h"

#include <exception>
#include <optional>

namespace kivora::platform {

namespace {
int tiefe = 0;
std::exception_ptr ausstehend;
} // namespace

void ausstehendenFehlerWeitergeben()
{
    if (ausstehend) {
        std::exception_ptr e = ausstehend;
        // Cleared before the throw, so the outermost call does not find the same error again.
        ausstehend = nullptr;
        std::rethrow_exception(e);
    }
}

void behandeln(const std::function<void()>& handler, const std::function<void()>& aufraeumen)
{
    const bool aussen = tiefe == 0;
    ++tiefe;
    std::optional<QString> fehler;
    try {
        handler();
    } catch (const Laufzeitfehler& e) {
        if (aussen)
            fehler = e.text();
        else
            ausstehend = std::current_exception();
    }
    // Lowered before clean-up and report, so a handler started from either counts as outermost.
    --tiefe;
    if (!aussen)
        return;
    if (ausstehend && !fehler) {
        // A nested handler's error that nobody passed on still ends the action.
        try {
            std::rethrow_exception(ausstehend);
        } catch (const Laufzeitfehler& e) {
            fehler = e.text();
        }
    }
    ausstehend = nullptr;
    if (aufraeumen)
        aufraeumen();
    if (fehler)
        Fehlerbericht(*fehler);
}

} // namespace kivora::platform
