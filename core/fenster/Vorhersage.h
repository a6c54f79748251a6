#pragma once
// Predict, then check, as the window shows it: the form that the port is told to show
// (the toggle, the four fields with the line under each, the verdict), built from the
// mode's state in core/plot/Vorhersage.h and the window's texts (core/fenster/Texte.h);
// and the check itself, which reads the fields once and keeps what it read for the marks.

#include "core/fenster/Port.h"
#include "core/plot/Vorhersage.h"

#include <array>

namespace kivora::fenster {

/// The form as the mode's state has it: the fields as typed, the line under each for
/// what it holds, and the verdict once the prediction is checked.
Vorhersageform vorhersageform();

/// Reads the four fields, keeps the answers for the marks, sets the check done and
/// returns each answer checked against the true features of a(t).
std::array<plot::Bewertung, plot::fragenzahl> vorhersagePruefen();

/// Each kept answer checked against the true features of a(t) in the current state.
std::array<plot::Bewertung, plot::fragenzahl> vorhersageBewertungen();

} // namespace kivora::fenster
