/*
 * Reads a formula text in t into an expression tree and evaluates that tree at any time. The text
 * is split into tokens, a recursive-descent parser turns them into nodes with one method per level
 * of precedence, and a second walk over the finished tree lifts out the impulses as times and
 * weights. Evaluation counts an impulse as 0, so callers have to add the separate list themselves.
 * An error at any stage is thrown as `Abbruch` with its character position and becomes a return
 * value in `formelLesen`.
 */
#include "core/signale/Formel.h"
#include "core/texte/Katalog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace kivora::signale {

// Kinds of tree node. `Zahl` and `T` are leaves, `Negativ` and `Funktion` have one operand, and
// the others have two.
enum class Art { Zahl, T, Plus, Minus, Mal, Durch, Hoch, Negativ, Funktion };
enum class Funktion { Eps, Rect, Tri, Exp, Sin, Cos, Sqrt, Abs, Delta };

// One node of the expression tree. Which fields count depends on `art`: `zahl` only for a number,
// `funktion` and `stelle` only for a function. The default kind is a number, so code that builds a
// constant sets just `zahl`. Operands are held as pointers to const, so a subtree stays as it is
// once it hangs in a parent.
struct Knoten {
    Art art = Art::Zahl;
    double zahl = 0.0;
    Funktion funktion = Funktion::Eps;
    std::shared_ptr<const Knoten> links, rechts; ///< operands; a function's and a sign's in `links`
    int stelle = 0; ///< where a function's name starts, for the impulses' errors
};

Formel formelBauen(std::shared_ptr<const Knoten> wurzel, std::vector<Impuls> impulse)
{
    Formel f;
    f.wurzel_ = std::move(wurzel);
    f.impulse_ = std::make_shared<const std::vector<Impuls>>(std::move(impulse));
    return f;
}

namespace {

double anwenden(Funktion f, double x)
{
    switch (f) {
    // The step takes its right-hand value at 0, so eps(0) is 1 here. The middle value ½ comes only
    // from `mitte`, which averages both sides.
    case Funktion::Eps: return x >= 0.0 ? 1.0 : 0.0;
    case Funktion::Rect: {
        const double b = std::fabs(x);
        // The edges count ½, which is already the mean of the two sides: rect(0.5) is 0.5,
        // rect(0.4) is 1 and rect(0.6) is 0.
        return b < 0.5 ? 1.0 : (b == 0.5 ? 0.5 : 0.0);
    }
    case Funktion::Tri: return std::fmax(0.0, 1.0 - std::fabs(x));
    case Funktion::Exp: return std::exp(x);
    case Funktion::Sin: return std::sin(x);
    case Funktion::Cos: return std::cos(x);
    case Funktion::Sqrt: return std::sqrt(x);
    case Funktion::Abs: return std::fabs(x);
    case Funktion::Delta: return 0.0; // the impulses are kept apart, see `impulseSammeln`
    }
    return x;
}

// Evaluates the subtree by plain recursion in `double`. Nothing is checked here: a division by
// zero or the root of a negative number comes out as an infinity or NaN, which the caller has to
// test for.
double auswerten(const Knoten& k, double t)
{
    switch (k.art) {
    case Art::Zahl: return k.zahl;
    case Art::T: return t;
    case Art::Plus: return auswerten(*k.links, t) + auswerten(*k.rechts, t);
    case Art::Minus: return auswerten(*k.links, t) - auswerten(*k.rechts, t);
    case Art::Mal: return auswerten(*k.links, t) * auswerten(*k.rechts, t);
    case Art::Durch: return auswerten(*k.links, t) / auswerten(*k.rechts, t);
    case Art::Hoch: return std::pow(auswerten(*k.links, t), auswerten(*k.rechts, t));
    case Art::Negativ: return -auswerten(*k.links, t);
    case Art::Funktion: return anwenden(k.funktion, auswerten(*k.links, t));
    }
    return 0.0;
}

struct Name {
    std::string_view text;
    Funktion funktion;
};
// Names are compared exactly, so "Sin" is unknown. The Greek letters are second spellings of eps
// and delta. The names t, pi and e are missing because `atom` handles them before it searches this
// table.
constexpr std::array<Name, 11> funktionen{{{"eps", Funktion::Eps},
                                          {"\u03b5", Funktion::Eps},
                                          {"rect", Funktion::Rect},
                                          {"tri", Funktion::Tri},
                                          {"exp", Funktion::Exp},
                                          {"sin", Funktion::Sin},
                                          {"cos", Funktion::Cos},
                                          {"sqrt", Funktion::Sqrt},
                                          {"abs", Funktion::Abs},
                                          {"delta", Funktion::Delta},
                                          {"\u03b4", Funktion::Delta}}};

// `Ende` marks the end of the text and is a token of its own, so the parser can look at the
// current token without a bounds check.
enum class Zeichenart { Zahl, Name, Operator, Ende };

struct Token {
    Zeichenart art = Zeichenart::Ende;
    std::string text;   ///< as read: a number with a point, an operator as its ASCII character
    std::string quelle; ///< as the student wrote it, for the messages
    int stelle = 0;     ///< character position of its first character, from 1
    bool direkt = false; ///< no blank between it and the token before
};

/// Length in bytes of the UTF-8 character that starts with byte `c`.
std::size_t zeichenlaenge(unsigned char c)
{
    // The lead byte gives the length. A stray continuation byte counts as one character, so a loop
    // stepping by this length always advances; with a truncated last character it may step past
    // the end, which `substr` and the loop conditions tolerate.
    if (c >= 0xF0)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC0)
        return 2;
    return 1;
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }
bool buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// Carries an error out of the nested calls of tokenizer, parser and impulse search; `formelLesen`
// catches it.
struct Abbruch {
    Formelfehler fehler;
};

// Being `[[noreturn]]`, it may stand where a value is expected or at the end of a switch case
// without falling into the next one.
[[noreturn]] void abbrechen(int stelle, std::string text)
{
    throw Abbruch{Formelfehler{stelle, std::move(text)}};
}

std::string anStelle(int stelle) { return katalog::fuellen(katalog::Text::FormelAnStelle, {std::to_string(stelle)}); }

/// Splits the text into tokens; an unknown character ends it with an error. A number may
/// end in an exponent written without blanks ("1e-3", "2,5E2"): an "e" after digits is an
/// exponent exactly where a digit, or a sign and a digit, follows it, and else the name e.
std::vector<Token> zerlegen(std::string_view s)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    int stelle = 1;
    bool blank = true;
    // Moves on by one character, whatever its length in bytes, so that `stelle` counts characters
    // as the user sees them while `i` counts bytes.
    const auto weiter = [&](std::size_t bytes) {
        i += bytes;
        ++stelle;
    };
    // Tests the byte at `j` and is false beyond the end, which makes looking ahead safe for the
    // caller at the last character.
    const auto ist = [&s](std::size_t j, auto test) { return j < s.size() && test(s[j]); };
    while (i < s.size()) {
        const char c = s[i];
        const std::size_t laenge = zeichenlaenge(static_cast<unsigned char>(c));
        const std::string_view zeichen = s.substr(i, laenge);
        // The first token is never `direkt`, as there is nothing before it that it could multiply.
        Token t{Zeichenart::Zahl, {}, {}, stelle, !blank && !tokens.empty()};
        const std::size_t anfang = i;
        if (c == ' ' || c == '\t') {
            weiter(1);
            blank = true;
            continue;
        }
        if (ziffer(c) || ((c == '.' || c == ',') && ist(i + 1, ziffer))) {
            bool trenner = false;
            // Takes one decimal separator at most: "1,5" becomes "1.5", while "1.2.3" splits into
            // "1.2" and ".3", which the parser then rejects for the operator between them.
            while (i < s.size() && (ziffer(s[i]) || (!trenner && (s[i] == '.' || s[i] == ',')))) {
                trenner = trenner || !ziffer(s[i]);
                t.text += s[i] == ',' ? '.' : s[i];
                weiter(1);
            }
            const bool vorzeichen = ist(i + 1, [](char z) { return z == '+' || z == '-'; });
            // The digit must stand right after the e or its sign. "2e-3" is therefore one number,
            // whereas "2e+t" is 2·e + t and "2eps(t)" is 2 times the step.
            if (ist(i, [](char z) { return z == 'e' || z == 'E'; }) && ist(i + (vorzeichen ? 2 : 1), ziffer)) {
                t.text += 'e';
                weiter(1);
                if (vorzeichen) {
                    t.text += s[i];
                    weiter(1);
                }
                while (ist(i, ziffer)) {
                    t.text += s[i];
                    weiter(1);
                }
            }
        } else if (buchstabe(c)) {
            t.art = Zeichenart::Name;
            // Digits may continue a name, so "t2" is one unknown name and not t times 2.
            while (i < s.size() && (buchstabe(s[i]) || ziffer(s[i]))) {
                t.text += s[i];
                weiter(1);
            }
        } else if (zeichen == "\u03b5" || zeichen == "\u03b4") {
            t.art = Zeichenart::Name;
            t.text = std::string(zeichen);
            weiter(laenge);
        } else if (zeichen == "\u00b7" || zeichen == "\u2212" || std::string_view("+-*/^()").find(c) != std::string_view::npos) {
            // The middle dot multiplies and the typographic minus subtracts, as in print.
            t.art = Zeichenart::Operator;
            t.text = zeichen == "\u00b7" ? "*" : (zeichen == "\u2212" ? "-" : std::string(1, c));
            weiter(laenge);
        } else {
            abbrechen(stelle, katalog::fuellen(katalog::Text::FormelZeichen, {zeichen, anStelle(stelle)}));
        }
        t.quelle = std::string(s.substr(anfang, i - anfang));
        tokens.push_back(std::move(t));
        blank = false;
    }
    // The end token's position is one past the last character, which is where errors about an
    // incomplete formula point. The parser steps only over tokens it has recognised as something
    // else, so `pos_` never passes it.
    tokens.push_back({Zeichenart::Ende, {}, {}, stelle, false});
    return tokens;
}

// Recursive-descent parser over the tokens. `summe` calls `produkt`, that calls `vorzeichen`, and
// that calls `potenz`, which reads an `atom`; the deeper a method lies, the tighter it binds. Each
// method starts at the current token and leaves `pos_` on the first one it did not use.
class Leser {
public:
    explicit Leser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    std::shared_ptr<const Knoten> formel()
    {
        auto k = summe();
        // Tokens left after a complete sum mean a superfluous ")" or two operands with nothing
        // between them, such as "2 t" with its blank.
        if (aktuell().art != Zeichenart::Ende) {
            const Token& t = aktuell();
            if (t.text == ")")
                abbrechen(t.stelle, katalog::fuellen(katalog::Text::FormelKlammerZuViel, {anStelle(t.stelle)}));
            abbrechen(t.stelle, katalog::fuellen(katalog::Text::FormelOperatorFehlt, {t.quelle, anStelle(t.stelle)}));
        }
        return k;
    }

private:
    const Token& aktuell() const { return tokens_[pos_]; }
    bool ist(std::string_view op) const { return aktuell().art == Zeichenart::Operator && aktuell().text == op; }

    /// Whether the current token is a factor multiplied without "*": a name or "(" written
    /// right after a number or ")", without a blank ("2t", "3eps(t)", "(t+1)(t-1)").
    bool implizit() const
    {
        if (pos_ == 0 || !aktuell().direkt)
            return false;
        const Token& vor = tokens_[pos_ - 1];
        const bool rechts = aktuell().art == Zeichenart::Name || ist("(");
        const bool links = vor.art == Zeichenart::Zahl || (vor.art == Zeichenart::Operator && vor.text == ")");
        return rechts && links;
    }

    static std::shared_ptr<const Knoten> knoten(Art art, std::shared_ptr<const Knoten> a,
                                                std::shared_ptr<const Knoten> b = {})
    {
        auto k = std::make_shared<Knoten>();
        k->art = art;
        k->links = std::move(a);
        k->rechts = std::move(b);
        return k;
    }

    std::shared_ptr<const Knoten> summe()
    {
        auto k = produkt();
        while (ist("+") || ist("-")) {
            const Art art = ist("+") ? Art::Plus : Art::Minus;
            ++pos_;
            // The tree so far becomes the left operand, so 5-2-1 is (5-2)-1 = 2.
            k = knoten(art, std::move(k), produkt());
        }
        return k;
    }

    std::shared_ptr<const Knoten> produkt()
    {
        auto k = vorzeichen();
        for (;;) {
            if (ist("*") || ist("/")) {
                const Art art = ist("*") ? Art::Mal : Art::Durch;
                ++pos_;
                // The right factor may carry its own sign, as in "2*-t".
                k = knoten(art, std::move(k), vorzeichen());
            } else if (implizit()) {
                // "2t" binds as "2*t": left to right among * and /, so 1/2t is (1/2)·t.
                k = knoten(Art::Mal, std::move(k), potenz());
            } else {
                return k;
            }
        }
    }

    std::shared_ptr<const Knoten> vorzeichen()
    {
        if (ist("-")) {
            ++pos_;
            // The sign covers the whole power after it: "-t^2" is -(t^2), which is -9 at t = 3.
            return knoten(Art::Negativ, vorzeichen());
        }
        if (ist("+")) {
            ++pos_;
            return vorzeichen();
        }
        return potenz();
    }

    std::shared_ptr<const Knoten> potenz()
    {
        // Has to be noted before `atom` consumes the token, because the node for e is afterwards a
        // plain number like any other.
        const bool euler = aktuell().art == Zeichenart::Name && aktuell().text == "e";
        auto k = atom();
        if (ist("^")) {
            ++pos_;
            // e^x is exp(x), to the last bit: the two spellings draw the same picture.
            if (euler) {
                auto exp = std::make_shared<Knoten>();
                exp->art = Art::Funktion;
                exp->funktion = Funktion::Exp;
                exp->links = vorzeichen();
                k = std::move(exp);
            } else {
                // The exponent is read through `vorzeichen`, which comes back to `potenz`. That
                // allows "2^-1" and groups towers from the right: 2^3^2 is 2^9 = 512.
                k = knoten(Art::Hoch, std::move(k), vorzeichen());
            }
            // An exponent is one factor: "e^-2t" would read as e^(-2)·t, which nobody means.
            if (implizit())
                abbrechen(aktuell().stelle,
                          katalog::fuellen(katalog::Text::FormelExponent, {aktuell().quelle, anStelle(aktuell().stelle)}));
        }
        return k;
    }

    std::shared_ptr<const Knoten> klammer()
    {
        // The callers have already checked that "(" is the current token.
        ++pos_; // "("
        auto k = summe();
        if (!ist(")"))
            abbrechen(aktuell().stelle, katalog::fuellen(katalog::Text::FormelKlammerFehlt, {anStelle(aktuell().stelle)}));
        ++pos_;
        return k;
    }

    std::shared_ptr<const Knoten> atom()
    {
        const Token t = aktuell();
        switch (t.art) {
        case Zeichenart::Zahl: {
            ++pos_;
            auto k = std::make_shared<Knoten>();
            k->zahl = std::strtod(t.text.c_str(), nullptr);
            // `strtod` returns infinity on overflow, as for "1e999"; such a number is refused
            // before it gets into the tree.
            if (!std::isfinite(k->zahl))
                abbrechen(t.stelle, katalog::fuellen(katalog::Text::FormelZahlZuGross, {anStelle(t.stelle)}));
            return k;
        }
        case Zeichenart::Name: {
            ++pos_;
            if (t.text == "t") {
                auto k = std::make_shared<Knoten>();
                k->art = Art::T;
                return k;
            }
            if (t.text == "pi" || t.text == "e") {
                // The input signal is also called e: "e(t-1)" must not become e·(t − 1).
                if (t.text == "e" && ist("("))
                    abbrechen(aktuell().stelle, katalog::fuellen(katalog::Text::FormelEuler, {anStelle(aktuell().stelle)}));
                auto k = std::make_shared<Knoten>();
                k->zahl = t.text == "e" ? std::numbers::e : std::numbers::pi;
                return k;
            }
            for (const Name& n : funktionen)
                if (n.text == t.text) {
                    if (!ist("("))
                        abbrechen(aktuell().stelle, katalog::fuellen(katalog::Text::FormelKlammerNachName, {t.text, anStelle(aktuell().stelle)}));
                    auto k = std::make_shared<Knoten>();
                    k->art = Art::Funktion;
                    k->funktion = n.funktion;
                    // Kept in the node because tokens are gone when the impulse search runs over
                    // the tree and still has to name a position.
                    k->stelle = t.stelle;
                    k->links = klammer();
                    return k;
                }
            abbrechen(t.stelle, katalog::fuellen(katalog::Text::FormelUnbekannt, {t.text, anStelle(t.stelle)}));
        }
        case Zeichenart::Operator:
            if (t.text == "(")
                return klammer();
            // An operator that cannot begin a value, such as the "*" in "t+*2". Leading signs
            // never arrive here, as `vorzeichen` takes them first.
            abbrechen(t.stelle, katalog::fuellen(katalog::Text::FormelErwartet, {t.quelle, anStelle(t.stelle)}));
        case Zeichenart::Ende:
            break;
        }
        abbrechen(t.stelle, katalog::fuellen(katalog::Text::FormelUnvollstaendig, {anStelle(t.stelle)}));
    }

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
};

// Mean of the values just left and right of t. At a jump it gives the middle, eps(t) at 0 being
// 0.5·(0 + 1) = 0.5; where the function is continuous it practically equals the value itself.
double mitte(const Knoten& k, double t)
{
    return 0.5 * (auswerten(k, t - formel_seitenabstand) + auswerten(k, t + formel_seitenabstand));
}

/// Where the first impulse of the subtree is named (from 1); 0 where it has none.
int impulsStelle(const Knoten& k)
{
    // Positions count from 1, which leaves 0 free to mean none. Left is searched before right, so
    // the result is the earliest one in the text.
    if (k.art == Art::Funktion && k.funktion == Funktion::Delta)
        return k.stelle;
    for (const auto* kind : {k.links.get(), k.rechts.get()})
        if (kind != nullptr)
            if (const int n = impulsStelle(*kind); n != 0)
                return n;
    return 0;
}

// Multiplies or divides each weight by the factor's value at that impulse's own time, as δ(t −
// t0)·f(t) = f(t0)·δ(t − t0). With the mean at jumps, "delta(t)*eps(t)" has weight ½ and
// "delta(t-3)*t" weight 3.
std::vector<Impuls> skaliert(std::vector<Impuls> impulse, const Knoten& faktor, bool teilen)
{
    for (Impuls& i : impulse) {
        const double f = mitte(faktor, i.zeit);
        i.gewicht = teilen ? i.gewicht / f : i.gewicht * f;
    }
    return impulse;
}

/// The impulses of a subtree, unmerged; a use of δ that is no sum of weighted impulses
/// ends the reading with its position.
std::vector<Impuls> impulseVon(const Knoten& k)
{
    // Shared refusal for an impulse in a divisor, in a power or in a function's argument.
    const auto nurSummeOderFaktor = [](int stelle) {
        abbrechen(stelle, katalog::fuellen(katalog::Text::FormelImpulsFaktor, {anStelle(stelle)}));
    };
    switch (k.art) {
    case Art::Zahl:
    case Art::T: return {};
    case Art::Plus:
    case Art::Minus: {
        auto a = impulseVon(*k.links);
        auto b = impulseVon(*k.rechts);
        for (Impuls& i : b)
            a.push_back({i.zeit, k.art == Art::Minus ? -i.gewicht : i.gewicht});
        return a;
    }
    case Art::Negativ: {
        auto a = impulseVon(*k.links);
        for (Impuls& i : a)
            i.gewicht = -i.gewicht;
        return a;
    }
    case Art::Mal:
    case Art::Durch: {
        // Looking for positions first decides which side is the factor. At most one side may hold
        // impulses, since a product of two has no meaning here and neither has a division by one.
        const int links = impulsStelle(*k.links), rechts = impulsStelle(*k.rechts);
        if (links != 0 && rechts != 0 && k.art == Art::Mal)
            abbrechen(rechts, katalog::fuellen(katalog::Text::FormelImpulsProdukt, {anStelle(rechts)}));
        if (rechts != 0 && k.art == Art::Durch)
            nurSummeOderFaktor(rechts);
        if (links != 0)
            return skaliert(impulseVon(*k.links), *k.rechts, k.art == Art::Durch);
        if (rechts != 0)
            return skaliert(impulseVon(*k.rechts), *k.links, false);
        return {};
    }
    case Art::Hoch:
        if (const int n = impulsStelle(k); n != 0)
            nurSummeOderFaktor(n);
        return {};
    case Art::Funktion:
        // Applies to delta's own argument as well, so "delta(delta(t))" is refused.
        if (const int n = impulsStelle(*k.links); n != 0)
            nurSummeOderFaktor(n);
        if (k.funktion != Funktion::Delta)
            return {};
        {
            // δ(a·t + b): the argument is checked to be linear at a few points.
            const Knoten& x = *k.links;
            // The line through the values at 0 and 1 gives offset and slope. For "delta(2t-1)" b =
            // -1 and a = 1 - (-1) = 2.
            const double b = auswerten(x, 0.0), a = auswerten(x, 1.0) - b;
            // A slope of 0 would mean an argument without a single zero crossing, and -b/a below
            // would divide by zero.
            bool linear = std::isfinite(a) && std::isfinite(b) && a != 0.0;
            // The tolerance grows with the size of the terms, so rounding does not reject a linear
            // argument. A NaN fails the comparison and counts as not linear.
            for (const double t : {-7.3, -2.9, 0.37, 4.1, 9.7})
                linear = linear && std::fabs(auswerten(x, t) - (a * t + b)) <= 1e-9 * (std::fabs(a * t) + std::fabs(b) + 1.0);
            if (!linear)
                abbrechen(k.stelle, katalog::fuellen(katalog::Text::FormelImpulsLinear, {anStelle(k.stelle)}));
            // δ(a·t + b) is an impulse at -b/a with weight 1/|a|; "delta(2t-1)" gives time 0.5 and
            // weight 0.5.
            return {Impuls{-b / a, 1.0 / std::fabs(a)}};
        }
    }
    return {};
}

/// The impulses ordered by time, those within a nanosecond merged, none of weight 0.
std::vector<Impuls> impulseSammeln(const Knoten& wurzel)
{
    auto roh = impulseVon(wurzel);
    // Merging compares each impulse only with the last one kept, so it depends on this order.
    std::sort(roh.begin(), roh.end(), [](const Impuls& a, const Impuls& b) { return a.zeit < b.zeit; });
    std::vector<Impuls> impulse;
    for (const Impuls& i : roh) {
        // The merged impulse keeps the time of the first in its group, and later ones are measured
        // against that time.
        if (!impulse.empty() && i.zeit - impulse.back().zeit <= formel_seitenabstand)
            impulse.back().gewicht += i.gewicht;
        else
            impulse.push_back(i);
    }
    // Must follow the merging, because weights can cancel there: "delta(t)-delta(t)" adds 1 and -1
    // and leaves no impulse.
    std::erase_if(impulse, [](const Impuls& i) { return i.gewicht == 0.0; });
    return impulse;
}

} // namespace

// Value at exactly t without impulses, where a step on its edge gives its right-hand value;
// `mittelwert` gives the middle instead.
double Formel::wert(double t) const
{
    return auswerten(*wurzel_, t);
}

double Formel::mittelwert(double t) const
{
    return mitte(*wurzel_, t);
}

std::variant<Formel, Formelfehler> formelLesen(std::string_view text)
{
    int zeichen = 0;
    bool leer = true;
    // Counts characters and not bytes, so ε or · uses up one place of the allowed length. An empty
    // text never enters the loop and keeps `leer` true.
    for (std::size_t i = 0; i < text.size(); i += zeichenlaenge(static_cast<unsigned char>(text[i]))) {
        ++zeichen;
        leer = leer && (text[i] == ' ' || text[i] == '\t');
    }
    if (leer)
        return Formelfehler{0, katalog::text(katalog::Text::FormelLeer)};
    // The position is that of the first character too many. Checking before parsing also limits
    // the recursion depth, which grows with nested brackets and repeated signs.
    if (zeichen > formel_max_zeichen)
        return Formelfehler{formel_max_zeichen + 1, katalog::fuellen(katalog::Text::FormelZuLang, {std::to_string(formel_max_zeichen)})};
    try {
        Leser leser(zerlegen(text));
        auto wurzel = leser.formel();
        // Runs before the tree is moved away in the next step, and may itself refuse a formula
        // that parsed correctly.
        auto impulse = impulseSammeln(*wurzel);
        return formelBauen(std::move(wurzel), std::move(impulse));
    } catch (const Abbruch& a) {
        return a.fehler;
    }
}

} // namespace kivora::signale
