#include "core/signale/Formel.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace kivora::signale {

enum class Art { Zahl, T, Plus, Minus, Mal, Durch, Hoch, Negativ, Funktion };
enum class Funktion { Eps, Rect, Tri, Exp, Sin, Cos, Sqrt, Abs };

struct Knoten {
    Art art = Art::Zahl;
    double zahl = 0.0;
    Funktion funktion = Funktion::Eps;
    std::shared_ptr<const Knoten> links, rechts; ///< operands; a function's and a sign's in `links`
};

Formel formelBauen(std::shared_ptr<const Knoten> wurzel)
{
    Formel f;
    f.wurzel_ = std::move(wurzel);
    return f;
}

namespace {

double anwenden(Funktion f, double x)
{
    switch (f) {
    case Funktion::Eps: return x >= 0.0 ? 1.0 : 0.0;
    case Funktion::Rect: {
        const double b = std::fabs(x);
        return b < 0.5 ? 1.0 : (b == 0.5 ? 0.5 : 0.0);
    }
    case Funktion::Tri: return std::fmax(0.0, 1.0 - std::fabs(x));
    case Funktion::Exp: return std::exp(x);
    case Funktion::Sin: return std::sin(x);
    case Funktion::Cos: return std::cos(x);
    case Funktion::Sqrt: return std::sqrt(x);
    case Funktion::Abs: return std::fabs(x);
    }
    return x;
}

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
constexpr std::array<Name, 9> funktionen{{{"eps", Funktion::Eps},
                                          {"\u03b5", Funktion::Eps},
                                          {"rect", Funktion::Rect},
                                          {"tri", Funktion::Tri},
                                          {"exp", Funktion::Exp},
                                          {"sin", Funktion::Sin},
                                          {"cos", Funktion::Cos},
                                          {"sqrt", Funktion::Sqrt},
                                          {"abs", Funktion::Abs}}};

enum class Zeichenart { Zahl, Name, Operator, Ende };

struct Token {
    Zeichenart art = Zeichenart::Ende;
    std::string text; ///< as written (a number with its separator, an operator as its character)
    int stelle = 0;   ///< character position of its first character, from 1
};

/// Length in bytes of the UTF-8 character that starts with byte `c`.
std::size_t zeichenlaenge(unsigned char c)
{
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

struct Abbruch {
    Formelfehler fehler;
};

[[noreturn]] void abbrechen(int stelle, std::string text)
{
    throw Abbruch{Formelfehler{stelle, std::move(text)}};
}

std::string anStelle(int stelle) { return " an Stelle " + std::to_string(stelle); }

/// Splits the text into tokens; an unknown character ends it with an error.
std::vector<Token> zerlegen(std::string_view s)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    int stelle = 1;
    const auto weiter = [&](std::size_t bytes) {
        i += bytes;
        ++stelle;
    };
    while (i < s.size()) {
        const char c = s[i];
        const std::size_t laenge = zeichenlaenge(static_cast<unsigned char>(c));
        const std::string_view zeichen = s.substr(i, laenge);
        if (c == ' ' || c == '\t') {
            weiter(1);
        } else if (ziffer(c) || ((c == '.' || c == ',') && i + 1 < s.size() && ziffer(s[i + 1]))) {
            Token t{Zeichenart::Zahl, {}, stelle};
            bool trenner = false;
            while (i < s.size() && (ziffer(s[i]) || (!trenner && (s[i] == '.' || s[i] == ',')))) {
                trenner = trenner || !ziffer(s[i]);
                t.text += s[i] == ',' ? '.' : s[i];
                weiter(1);
            }
            tokens.push_back(std::move(t));
        } else if (buchstabe(c)) {
            Token t{Zeichenart::Name, {}, stelle};
            while (i < s.size() && (buchstabe(s[i]) || ziffer(s[i]))) {
                t.text += s[i];
                weiter(1);
            }
            tokens.push_back(std::move(t));
        } else if (zeichen == "\u03b5") {
            tokens.push_back({Zeichenart::Name, std::string(zeichen), stelle});
            weiter(laenge);
        } else if (zeichen == "\u00b7" || zeichen == "\u2212" || std::string_view("+-*/^()").find(c) != std::string_view::npos) {
            // The middle dot multiplies and the typographic minus subtracts, as in print.
            const std::string op = zeichen == "\u00b7" ? "*" : (zeichen == "\u2212" ? "-" : std::string(1, c));
            tokens.push_back({Zeichenart::Operator, op, stelle});
            weiter(laenge);
        } else {
            abbrechen(stelle, "Unerwartetes Zeichen \"" + std::string(zeichen) + "\"" + anStelle(stelle));
        }
    }
    tokens.push_back({Zeichenart::Ende, {}, stelle});
    return tokens;
}

class Leser {
public:
    explicit Leser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    std::shared_ptr<const Knoten> formel()
    {
        auto k = summe();
        if (aktuell().art != Zeichenart::Ende) {
            const Token& t = aktuell();
            if (t.text == ")")
                abbrechen(t.stelle, "Zu viele \")\"" + anStelle(t.stelle));
            abbrechen(t.stelle, "Unerwartet \"" + t.text + "\"" + anStelle(t.stelle) + " (fehlt ein Operator?)");
        }
        return k;
    }

private:
    const Token& aktuell() const { return tokens_[pos_]; }
    bool ist(std::string_view op) const { return aktuell().art == Zeichenart::Operator && aktuell().text == op; }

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
            k = knoten(art, std::move(k), produkt());
        }
        return k;
    }

    std::shared_ptr<const Knoten> produkt()
    {
        auto k = vorzeichen();
        while (ist("*") || ist("/")) {
            const Art art = ist("*") ? Art::Mal : Art::Durch;
            ++pos_;
            k = knoten(art, std::move(k), vorzeichen());
        }
        return k;
    }

    std::shared_ptr<const Knoten> vorzeichen()
    {
        if (ist("-")) {
            ++pos_;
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
        auto k = atom();
        if (ist("^")) {
            ++pos_;
            k = knoten(Art::Hoch, std::move(k), vorzeichen());
        }
        return k;
    }

    std::shared_ptr<const Knoten> klammer()
    {
        ++pos_; // "("
        auto k = summe();
        if (!ist(")"))
            abbrechen(aktuell().stelle, "\")\" fehlt" + anStelle(aktuell().stelle));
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
            if (!std::isfinite(k->zahl))
                abbrechen(t.stelle, "Zahl zu groß" + anStelle(t.stelle));
            return k;
        }
        case Zeichenart::Name: {
            ++pos_;
            if (t.text == "t") {
                auto k = std::make_shared<Knoten>();
                k->art = Art::T;
                return k;
            }
            if (t.text == "pi") {
                auto k = std::make_shared<Knoten>();
                k->zahl = std::numbers::pi;
                return k;
            }
            for (const Name& n : funktionen)
                if (n.text == t.text) {
                    if (!ist("("))
                        abbrechen(aktuell().stelle, "Nach \"" + t.text + "\" fehlt \"(\"" + anStelle(aktuell().stelle));
                    auto k = std::make_shared<Knoten>();
                    k->art = Art::Funktion;
                    k->funktion = n.funktion;
                    k->links = klammer();
                    return k;
                }
            abbrechen(t.stelle, "Unbekannter Name \"" + t.text + "\"" + anStelle(t.stelle));
        }
        case Zeichenart::Operator:
            if (t.text == "(")
                return klammer();
            abbrechen(t.stelle, "Unerwartet \"" + t.text + "\"" + anStelle(t.stelle) + ", erwartet: Zahl, t oder \"(\"");
        case Zeichenart::Ende:
            break;
        }
        abbrechen(t.stelle, "Die Formel endet unvollständig" + anStelle(t.stelle));
    }

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
};

} // namespace

double Formel::wert(double t) const
{
    return auswerten(*wurzel_, t);
}

std::variant<Formel, Formelfehler> formelLesen(std::string_view text)
{
    int zeichen = 0;
    bool leer = true;
    for (std::size_t i = 0; i < text.size(); i += zeichenlaenge(static_cast<unsigned char>(text[i]))) {
        ++zeichen;
        leer = leer && (text[i] == ' ' || text[i] == '\t');
    }
    if (leer)
        return Formelfehler{0, "Die Formel ist leer"};
    if (zeichen > formel_max_zeichen)
        return Formelfehler{formel_max_zeichen + 1,
                            "Die Formel ist länger als " + std::to_string(formel_max_zeichen) + " Zeichen"};
    try {
        Leser leser(zerlegen(text));
        return formelBauen(leser.formel());
    } catch (const Abbruch& a) {
        return a.fehler;
    }
}

} // namespace kivora::signale
