#pragma once
// Whether the faces the window is drawn with are installed. The controls use
// Liberation Sans (in place of the classic "MS Sans Serif"), the picture and the
// example box Liberation Mono (in place of "Courier New"); without them the toolkit
// falls back to another face or draws boxes, and texts break and stand elsewhere.

#include <QString>

#include <optional>

namespace kivora::desktop {

/// Nothing when both faces resolve to themselves; otherwise one German line naming the
/// missing faces and the Debian package that provides them, without a final full stop
/// (the default error report adds it). Needs the application object.
std::optional<QString> schriftenHinweis();

} // namespace kivora::desktop
