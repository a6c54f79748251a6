/*
 * Merges changes into single announcements: `geaendert` starts one wait, `faellig` ends it and
 * stamps the time the next pause counts from.
 */
#include "core/fenster/Ansagetakt.h"

#include <algorithm>

namespace kivora::fenster {

std::optional<int> Ansagetakt::geaendert(std::int64_t jetzt, int abstand)
{
    ausstehend_ = true;
    if (wartet_)
        return std::nullopt;
    wartet_ = true;
    if (!zuletzt_)
        return 0;
    // Last at 1000, now 1100, `abstand` 300: wait 200.
    return static_cast<int>(std::clamp<std::int64_t>(abstand - (jetzt - *zuletzt_), 0, abstand));
}

bool Ansagetakt::faellig(std::int64_t jetzt)
{
    wartet_ = false;
    if (!ausstehend_)
        return false;
    ausstehend_ = false;
    zuletzt_ = jetzt;
    return true;
}

} // namespace kivora::fenster
