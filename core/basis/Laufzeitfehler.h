#pragma once
// Run-time errors of the classic run-time library, with their texts from the catalogue.
// Checked integer arithmetic, checked narrowing and checked real-to-integer
// conversions throw them; a handler ends at such an error and the default
// error report shows the text with a full stop (see core/fenster/Behandler.h).

#include <cmath>
#include "core/texte/Katalog.h"
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

namespace kivora::basis {

class Laufzeitfehler : public std::exception {
public:
    explicit Laufzeitfehler(std::string text) : text_(std::move(text)) {}
    const std::string& text() const noexcept { return text_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

/// An array index or a value outside its declared range.
struct BereichsFehler : Laufzeitfehler {
    BereichsFehler() : Laufzeitfehler(katalog::text(katalog::Text::BereichsFehler)) {}
};

/// An integer operation whose result does not fit its type.
struct UeberlaufFehler : Laufzeitfehler {
    UeberlaufFehler() : Laufzeitfehler(katalog::text(katalog::Text::UeberlaufFehler)) {}
};

struct GleitkommaUngueltig : Laufzeitfehler {
    GleitkommaUngueltig() : Laufzeitfehler(katalog::text(katalog::Text::GleitkommaUngueltig)) {}
};

struct GleitkommaDivisionDurchNull : Laufzeitfehler {
    GleitkommaDivisionDurchNull() : Laufzeitfehler(katalog::text(katalog::Text::DivisionDurchNull)) {}
};

struct GleitkommaUeberlauf : Laufzeitfehler {
    GleitkommaUeberlauf() : Laufzeitfehler(katalog::text(katalog::Text::GleitkommaUeberlauf)) {}
};

/// The checks below throw through these, out of line, so that a check inlined into a
/// loop over samples stays a comparison and a branch.
[[noreturn]] void ueberlaufMelden();
[[noreturn]] void bereichMelden();
[[noreturn]] void gleitkommaUngueltigMelden();
[[noreturn]] void gleitkommaUeberlaufMelden();
[[noreturn]] void divisionDurchNullMelden();

/// The extended real of the drawing: on x86-64 with GCC `long double` is the 80-bit
/// format (64-bit significand); in WebAssembly it is IEEE quad (113-bit significand),
/// computed in software. Where the two could round differently, the code says why
/// the pixels still agree.
using Extended = long double;

template <typename T>
T plus(T a, T b)
{
    T r;
    if (__builtin_add_overflow(a, b, &r))
        ueberlaufMelden();
    return r;
}

template <typename T>
T minus(T a, T b)
{
    T r;
    if (__builtin_sub_overflow(a, b, &r))
        ueberlaufMelden();
    return r;
}

template <typename T>
T mal(T a, T b)
{
    T r;
    if (__builtin_mul_overflow(a, b, &r))
        ueberlaufMelden();
    return r;
}

/// Narrowing assignment with range check, as to a variable of a smaller type.
template <typename Ziel, typename Quelle>
Ziel bereich(Quelle v)
{
    if (v < static_cast<Quelle>(std::numeric_limits<Ziel>::min())
        || v > static_cast<Quelle>(std::numeric_limits<Ziel>::max()))
        bereichMelden();
    return static_cast<Ziel>(v);
}

/// A real result that is no number or infinite is an unmasked floating-point error.
inline Extended gleitkommaPruefen(Extended v)
{
    if (std::isnan(v))
        gleitkommaUngueltigMelden();
    if (std::isinf(v))
        gleitkommaUeberlaufMelden();
    return v;
}

inline Extended teile(Extended a, Extended b)
{
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a))
            gleitkommaUngueltigMelden();
        divisionDurchNullMelden();
    }
    return gleitkommaPruefen(a / b);
}

/// Real to 64-bit integer toward zero; a value beyond the range is an invalid operation.
inline std::int64_t abgeschnitten(Extended v)
{
    gleitkommaPruefen(v);
    if (v <= -9223372036854775809.0L || v >= 9223372036854775808.0L)
        gleitkommaUngueltigMelden();
    return static_cast<std::int64_t>(v); // conversion truncates toward zero
}

/// Real to 64-bit integer, to nearest with ties to even (the FPU's default mode).
inline std::int64_t gerundet(Extended v)
{
    gleitkommaPruefen(v);
    if (v < -9223372036854775808.0L || v >= 9223372036854775807.5L)
        gleitkommaUngueltigMelden();
    return std::llrint(v); // the FPU's default mode rounds ties to even
}

/// An array whose index runs from Unten to Oben, every access range-checked.
template <typename T, int Unten, int Oben>
class Feld {
    static_assert(Unten <= Oben);

public:
    static constexpr int unten = Unten;
    static constexpr int oben = Oben;

    T& operator[](std::int64_t i) { return werte_[pruefen(i)]; }
    const T& operator[](std::int64_t i) const { return werte_[pruefen(i)]; }
    void fuellen(const T& v)
    {
        for (auto& w : werte_)
            w = v;
    }

private:
    static std::size_t pruefen(std::int64_t i)
    {
        if (i < Unten || i > Oben)
            bereichMelden();
        return static_cast<std::size_t>(i - Unten);
    }
    T werte_[Oben - Unten + 1]{};
};

} // namespace kivora::basis
