#pragma once
// The pace of announcements to assistive technology, for both front-ends: after a change
// of the picture its new state is announced at once when the last announcement is at
// least `abstand_ms` old, else when that pause has passed; changes in between are not
// announced on their own, but the state after the last of them always is. The front-end
// supplies the clock (milliseconds, any origin, never decreasing) and one timer.

#include <cstdint>
#include <optional>

namespace kivora::fenster {

class Ansagetakt {
public:
    /// Shortest time between two announcements, in milliseconds.
    static constexpr int abstand_ms = 300;
    /// The same while t plays and nobody presses a key that would cut a spoken
    /// announcement short: time for a screen reader to speak a time with a(t) to its end.
    static constexpr int spielabstand_ms = 3000;

    /// The picture changed at `jetzt`. Returns the wait after which the front-end calls
    /// `faellig` (0: at once), or nothing while such a wait is already running.
    /// `abstand`: the shortest time since the last announcement.
    std::optional<int> geaendert(std::int64_t jetzt, int abstand = abstand_ms);
    /// The wait has ended at `jetzt`: true when the current state is to be announced
    /// now (it then counts as announced at `jetzt`).
    bool faellig(std::int64_t jetzt);

private:
    bool ausstehend_ = false;
    bool wartet_ = false;
    std::optional<std::int64_t> zuletzt_;
};

} // namespace kivora::fenster
