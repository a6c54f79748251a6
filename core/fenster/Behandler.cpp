#include "core/fenster/Behandler.h"

#include "core/basis/Laufzeitfehler.h"

#include <exception>
#include <optional>

namespace kivora::fenster {

namespace {
/// Handlers running now, the outermost included.
int tiefe = 0;
/// The error a nested handler ended with, until the code that raised it passes it on.
std::exception_ptr ausstehend;
} // namespace

void behandlerZuruecksetzen()
{
    tiefe = 0;
    ausstehend = nullptr;
}

void ereignisAusloesen(const std::function<void()>& ausloesen)
{
    ausloesen();
    if (ausstehend) {
        std::exception_ptr e = ausstehend;
        ausstehend = nullptr;
        std::rethrow_exception(e);
    }
}

void behandeln(const std::function<void()>& handler, const std::function<void()>& aufraeumen,
               const std::function<void(const std::string&)>& berichten)
{
    const bool aussen = tiefe == 0;
    ++tiefe;
    std::optional<std::string> fehler;
    try {
        handler();
    } catch (const basis::Laufzeitfehler& e) {
        if (aussen)
            fehler = e.text();
        else
            ausstehend = std::current_exception();
    }
    --tiefe;
    if (!aussen)
        return;
    if (ausstehend && !fehler) {
        // A nested handler's error that nobody passed on still ends the action.
        try {
            std::rethrow_exception(ausstehend);
        } catch (const basis::Laufzeitfehler& e) {
            fehler = e.text();
        }
    }
    ausstehend = nullptr;
    if (aufraeumen)
        aufraeumen();
    if (fehler && berichten)
        berichten(*fehler);
}

} // namespace kivora::fenster
