#pragma once
// The recording of canvas operations: each operation as the drawing code issued it,
// with the pen, brush and font in force. Tests assert coordinates, pens and texts from
// it, the renderer writes it as a trace, and the vector export replays it.

#include "core/canvas/Werkzeuge.h"

#include <string>
#include <vector>

namespace kivora::canvas {

class Canvas;

struct Operation {
    enum Art { MoveTo, LineTo, Rectangle, TextOut };
    Art art;
    int x = 0, y = 0; ///< point, or left/top of a rectangle
    int r = 0, b = 0; ///< right/bottom of a rectangle (exclusive)
    TPen pen;
    TBrush brush;
    TFont font;
    std::string text; ///< UTF-8
};

class Aufzeichnung {
public:
    void hinzufuegen(Operation op) { ops_.push_back(std::move(op)); }
    void leeren() { ops_.clear(); }
    const std::vector<Operation>& operationen() const { return ops_; }
    /// One line per operation, fields separated by tabs, colours as #rrggbb (UTF-8).
    std::string alsText() const;
    /// Issues the same operations with the same state on `ziel`.
    void abspielen(Canvas& ziel) const;

private:
    std::vector<Operation> ops_;
};

} // namespace kivora::canvas
