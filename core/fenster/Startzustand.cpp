/*
 * Carries a start state from command-line options or an address fragment into the window, and from
 * the window back into a fragment. optionenLesen and adresseLesen both fill a Startzustand, but
 * the first throws at a bad value while the second passes over a bad part and collects a warning.
 * anwenden replays the state through Bedienung in a fixed order, and zustandVon reads it back from
 * the form and the global drawing state for adresseSchreiben. A new part of the address therefore
 * needs its place in the reader, the writer, anwenden and zustandVon alike.
 */
#include "core/fenster/Startzustand.h"
#include "core/texte/Katalog.h"

#include "core/basis/Text.h"
#include "core/fenster/TForm1.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Signalpaar.h"
#include "core/plot/Vorhersage.h"
#include "core/signale/Eigene.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace kivora::fenster {

void FensterBedienung::farbenUmschalten()
{
    // The one action that goes through ausfuehren with a click handler; the others call the form's
    // methods directly.
    form_.ausfuehren(&TForm1::B_invertClick);
}

void FensterBedienung::vorhersageUmschalten()
{
    form_.vorhersageGewaehlt();
}

void FensterBedienung::grenzenUmschalten()
{
    form_.grenzenGewaehlt();
}

void FensterBedienung::beispielWaehlen(int beispiel)
{
    // Examples count from 1 and the box's items from 0: example 4 is item 3, and example 0 becomes
    // -1, no item.
    form_.beispielGewaehlt(beispiel - 1);
}

void FensterBedienung::klappenWaehlen(int item)
{
    form_.klappenGewaehlt(item);
}

void FensterBedienung::zeitWaehlen(int position)
{
    form_.zeitGewaehlt(position);
}

void FensterBedienung::formelEingeben(int feld, const std::string& text)
{
    form_.formelEingegeben(feld, text);
}

void FensterBedienung::uebungOeffnen(const Uebungsstart& start)
{
    form_.uebungOeffnen(start);
}

// Meant for a window still in its start-up state: colours, prediction and limits are switched, not
// set, so the result depends on what is already on. A part the state does not hold causes no call.
void anwenden(const Startzustand& zustand, Bedienung& bedienung)
{
    if (zustand.dunkel) {
        bedienung.farbenUmschalten();
    } else if (zustand.zurueckgeschaltet) {
        // Two switches end in light again, but with the switch's light colours, which zustandVon
        // tells from start-up's by g and the axes.
        bedienung.farbenUmschalten();
        bedienung.farbenUmschalten();
    }
    if (zustand.vorhersage)
        bedienung.vorhersageUmschalten();
    if (zustand.grenzen)
        bedienung.grenzenUmschalten();
    if (zustand.e)
        bedienung.formelEingeben(signale::feld_e, *zustand.e);
    if (zustand.g)
        bedienung.formelEingeben(signale::feld_g, *zustand.g);
    if (zustand.beispiel)
        bedienung.beispielWaehlen(*zustand.beispiel);
    // Comes after the example and the formulas because an exercise chooses its own. Folding and
    // position follow it, since an address may carry them beside an exercise.
    if (zustand.uebung)
        bedienung.uebungOeffnen(*zustand.uebung);
    if (zustand.klappen == plot::Faltung::E)
        bedienung.klappenWaehlen(0);
    else if (zustand.klappen == plot::Faltung::G)
        bedienung.klappenWaehlen(1);
    // Last, so that nothing the example, the exercise or the folding does to the track bar can
    // replace the position asked for.
    if (zustand.position)
        bedienung.zeitWaehlen(*zustand.position);
}

// The chosen items and the exercise come from the form; colours, modes and position come from the
// global drawing state. The exercise's block has to stay at the end, because it erases what the
// steps before it filled in.
Startzustand zustandVon(const TForm1& form)
{
    Startzustand z;
    z.dunkel = plot::bild.dunkel;
    // The switch's light set differs from start-up's in g and the axes.
    z.zurueckgeschaltet = !plot::bild.dunkel && (plot::bild.farbe_g != basis::clBlue || plot::bild.farbe_achse != basis::clGray);
    z.vorhersage = plot::vorhersage_an;
    z.grenzen = plot::grenzen_an;
    // Only English is written: an address without the part opens German.
    if (katalog::sprache != katalog::Sprache::De)
        z.sprache = katalog::sprache;
    if (form.CB_bsp.ItemIndex >= 0)
        z.beispiel = form.CB_bsp.ItemIndex + 1;
    // The formulas drawn, not the fields' texts: a refused text leaves the last good
    // formula's picture standing, and that is what the address must open again.
    const plot::Signalpaar* paar = plot::aktuellesPaar();
    // Both formulas are written or neither, and only for the pair that can be edited.
    if (z.beispiel && paar && paar->bearbeitbar()) {
        z.e = signale::eigene_formel[signale::feld_e];
        z.g = signale::eigene_formel[signale::feld_g];
    }
    if (form.RG_klapp.ItemIndex == 0)
        z.klappen = plot::Faltung::E;
    else if (form.RG_klapp.ItemIndex == 1)
        z.klappen = plot::Faltung::G;
    // Before any folding only example 2 moves the track bar; its position still counts,
    // since another example chosen afterwards keeps it.
    if (z.klappen != plot::Faltung::Keine || plot::bild.zeit_pos != 0)
        z.position = plot::bild.zeit_pos;
    // No item named, yet diagrams drawn after a typed text: example 0's empty diagrams,
    // which only the choice of 0 draws again.
    if (form.CB_bsp.ItemIndex < 0 && form.gezeichnet() && !paar)
        z.beispiel = 0;
    // An exercise chooses its example, formulas and prediction itself.
    if (const auto& u = form.uebung()) {
        // The version is the running exercise's own, not the generator's present one.
        z.uebung = Uebungsstart{u->same, u->nr, u->version};
        // Left in, these would be replayed by anwenden as actions of their own before the exercise
        // opens.
        z.beispiel.reset();
        z.e.reset();
        z.g.reset();
        z.vorhersage = false;
    }
    return z;
}

// ---------------------------------------------------------------------------------------

std::optional<int> ganzzahlLesen(std::string_view text, int von, int bis)
{
    std::string_view ziffern = text;
    const bool negativ = !ziffern.empty() && ziffern.front() == '-';
    if (negativ)
        ziffern.remove_prefix(1);
    // Leading zeros are refused, so "07" fails while "0" and "-0" both give 0. A plus sign or a
    // space fails at the digit test below.
    if (ziffern.empty() || (ziffern.front() == '0' && ziffern.size() > 1))
        return std::nullopt;
    std::int64_t wert = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
        if (wert > std::int64_t{1} << 40) // far beyond any range asked for; stops overflow
            return std::nullopt;
    }
    if (negativ)
        wert = -wert;
    // Compared in 64 bits, so the cast to int afterwards loses nothing.
    if (wert < von || wert > bis)
        return std::nullopt;
    return static_cast<int>(wert);
}

// Throws Optionsfehler at the first value that cannot be read, so the caller gets a whole state or
// none. An option not given leaves its field as the state starts with it.
Startzustand optionenLesen(const Optionswerte& werte)
{
    Startzustand z;
    z.dunkel = werte.dunkel;
    z.vorhersage = werte.vorhersage;
    z.grenzen = werte.grenzen;
    if (werte.beispiel) {
        // 0 is allowed beside the examples 1 to 4: it ends as "no item" in beispielWaehlen.
        z.beispiel = ganzzahlLesen(*werte.beispiel, 0, 4);
        if (!z.beispiel)
            throw Optionsfehler{katalog::fuellen(katalog::Text::OptionBeispiel, {*werte.beispiel})};
    }
    if (werte.klappen) {
        const std::string& f = *werte.klappen;
        if (f == "none")
            z.klappen = plot::Faltung::Keine;
        else if (f == "e")
            z.klappen = plot::Faltung::E;
        else if (f == "g")
            z.klappen = plot::Faltung::G;
        else
            throw Optionsfehler{katalog::fuellen(katalog::Text::OptionFaltung, {f})};
    }
    if (werte.position) {
        z.position = ganzzahlLesen(*werte.position, zeitbereich.anfang, zeitbereich.ende);
        if (!z.position)
            throw Optionsfehler{katalog::fuellen(katalog::Text::OptionPosition, {std::to_string(zeitbereich.anfang),
                                                                   std::to_string(zeitbereich.ende), *werte.position})};
    }
    if (werte.sprache) {
        // The catalogue's language is global: it stays changed after the return, even when a later
        // option throws.
        z.sprache = katalog::spracheAus(*werte.sprache);
        if (!z.sprache)
            throw Optionsfehler{katalog::fuellen(katalog::Text::OptionSprache, {*werte.sprache})};
        // A formula's error below is told in the language chosen.
        katalog::sprache = *z.sprache;
    }
    // One pass for each formula: wert points at the option's optional text and ziel at the state's
    // field, so *wert asks whether the option was given and **wert is its text.
    for (const auto& [option, wert, ziel] : {std::tuple{"--e", &werte.e, &z.e}, std::tuple{"--g", &werte.g, &z.g}}) {
        if (!*wert)
            continue;
        // An empty result means that the formula is accepted; any other is the message, put behind
        // the option's name as in "--g: ...".
        if (const std::string fehler = signale::formelPruefen(**wert); !fehler.empty())
            throw Optionsfehler{std::string(option) + ": " + fehler};
        *ziel = *wert;
    }
    if (werte.uebung) {
        const auto same = uebung::sameLesen(*werte.uebung);
        if (!same)
            throw Optionsfehler{katalog::fuellen(katalog::Text::OptionExercise,
                                                 {std::to_string(uebung::hoechster_same), *werte.uebung})};
        z.uebung = Uebungsstart{*same, 1, uebung::generatorversion};
    }
    if (werte.nummer) {
        // Asks for the exercise in z, not for the option's text, so this has to run after the
        // block that sets z.uebung.
        if (!z.uebung)
            throw Optionsfehler{katalog::text(katalog::Text::OptionNumberOhne)};
        const auto nr = uebung::nummerLesen(*werte.nummer);
        if (!nr)
            throw Optionsfehler{katalog::fuellen(katalog::Text::OptionNumber, {*werte.nummer})};
        z.uebung->nr = *nr;
    }
    return z;
}

namespace {

/// Whether `bytes` are UTF-8 text. Malformed bytes decode to U+FFFD and so do not come
/// back; surrogates and code points past U+10FFFF do come back but are no text either.
bool istUtf8(std::string_view bytes)
{
    // A malformed byte comes back as the three bytes of U+FFFD and fails the comparison; a U+FFFD
    // really written in the text comes back unchanged and passes.
    const std::u32string zeichen = basis::alsUtf32(bytes);
    return basis::alsUtf8(zeichen) == bytes && std::none_of(zeichen.begin(), zeichen.end(), [](char32_t c) {
               return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
           });
}

} // namespace

void argumentPruefen(std::string_view argument)
{
    if (istUtf8(argument))
        return;
    std::string gezeigt;
    for (const char c : argument) {
        // char may be signed: the byte E4 would then be negative, and its shifted value would
        // index before the start of the digits.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            gezeigt += c;
        } else {
            // Such a byte is shown as a backslash, x and two digits, E4 as \xE4, so the argument
            // can be quoted in a message although it is no text.
            static const char ziffern[] = "0123456789ABCDEF";
            gezeigt += {'\\', 'x', ziffern[b >> 4], ziffern[b & 15]};
        }
    }
    throw Optionsfehler{katalog::fuellen(katalog::Text::OptionKeinUtf8, {gezeigt})};
}

void einmalPruefen(const std::vector<std::string>& namen)
{
    // Searches only the names before this one; find returns the iterator itself when there is
    // none. With a, b, a the third name throws.
    for (auto it = namen.begin(); it != namen.end(); ++it)
        if (std::find(namen.begin(), it, *it) != it)
            throw Optionsfehler{katalog::fuellen(katalog::Text::OptionDoppelt, {*it})};
}

// ---------------------------------------------------------------------------------------

std::string prozentKodieren(const std::string& text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string s;
    for (const char c : text) {
        // Works on bytes, not characters, so τ goes out as %CF%84. Signs such as &, =, # and % are
        // encoded too; a formula holding them cannot be taken for the address's own structure.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~')
            s += c;
        else
            s += {'%', hex[b >> 4], hex[b & 15]};
    }
    return s;
}

std::string entschluesseln(std::string_view s)
{
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string aus;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Needs two hexadecimal digits after the percent sign; anything else stays as written,
        // such as "%zz" or a "%4" at the end. A plus sign stays a plus sign and does not become a
        // space.
        if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
            aus += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
            // Skips the two digits, and the loop's increment the percent sign, so nothing is
            // decoded twice: "%2541" gives "%41".
            i += 2;
        } else {
            aus += s[i];
        }
    }
    return aus;
}

namespace {

/// Seconds as written in the address ("2.5", "-1,24", ".5", "3") as a track-bar
/// position: t × 50 rounded to the nearest whole number, a tie away from zero, and kept
/// within −250..250. Computed in decimal, so that "0.01" is a tie and not a binary
/// fraction near it.
std::optional<int> zeitLesen(std::string_view text)
{
    bool negativ = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only the first point or comma separates. A second one lands in the fraction and fails the
    // digit test, as in "1.2.3".
    const std::size_t trenner = text.find_first_of(".,");
    const std::string_view ganz = text.substr(0, trenner);
    const std::string_view bruch = trenner == std::string_view::npos ? std::string_view() : text.substr(trenner + 1);
    // A bare sign or separator has no digits and is refused, while "3." and ".5" have one side and
    // are read.
    if (ganz.empty() && bruch.empty())
        return std::nullopt;
    const auto nurZiffern = [](std::string_view s) {
        for (const char c : s)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    if (!nurZiffern(ganz) || !nurZiffern(bruch))
        return std::nullopt;

    // t × 50 = (t × 100) / 2: with n the hundredths of a second, an even n gives n / 2
    // whatever follows (the rest adds less than a half); an odd one lies at or above the
    // tie and rounds away from zero, to (n + 1) / 2. Only two decimals count.
    std::int64_t n = 0;
    for (const char c : ganz) {
        n = n * 10 + (c - '0');
        if (n > 1000) // whole seconds far beyond 5 are clamped whatever follows
            n = 1000;
    }
    // Appends exactly two decimals, zeros where they are missing: "2.5" goes from 2 to 25 to 250.
    // A third decimal has no effect.
    for (std::size_t i = 0; i < 2; ++i)
        n = n * 10 + (i < bruch.size() ? bruch[i] - '0' : 0);
    // Rounds and clamps the amount and puts the sign back afterwards, so both directions round
    // alike. "-1,24" gives 124, then 62, then -62; "7" gives 700, then 350, cut to 250.
    const std::int64_t position = std::min<std::int64_t>((n + 1) / 2, negativ ? -zeitbereich.anfang : zeitbereich.ende);
    return static_cast<int>(negativ ? -position : position);
}

} // namespace

Adresslesung adresseLesen(std::string_view fragment)
{
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    Adresslesung l;
    // The limit counts characters as written, after the '#' is gone and before any decoding. The
    // number cut off is kept for adresswarnung.
    if (fragment.size() > adresseLaengeMax) {
        l.ungelesen = fragment.size() - adresseLaengeMax;
        fragment = fragment.substr(0, adresseLaengeMax);
    }
    const auto uebergehen = [&l](std::string_view teil, const std::string& grund) {
        l.warnungen.push_back(katalog::fuellen(katalog::Text::AdresseTeil, {teil, grund}));
    };
    std::optional<std::string> same, nr, version; // read together once every part is known
    while (!fragment.empty()) {
        const std::size_t ende = fragment.find('&');
        // Split before decoding, so that an encoded "%26" stays inside its value instead of ending
        // the part. Empty parts, as in "a=1&&b=2", are skipped without a warning.
        const std::string_view roh = fragment.substr(0, ende);
        fragment = ende == std::string_view::npos ? std::string_view() : fragment.substr(ende + 1);
        if (roh.empty())
            continue;
        const std::string teil = entschluesseln(roh);
        // Escapes whose bytes are no UTF-8 would put characters into a field (or the
        // warning) that the link never had: the part is passed over, named as written.
        if (!istUtf8(teil)) {
            uebergehen(roh, katalog::text(katalog::Text::AdresseKeinUtf8));
            continue;
        }
        // Only the first '=' separates, so a value may hold further ones. Of a name given twice
        // the later readable value holds: "t=1&t=2" ends at position 100.
        const std::size_t gleich = teil.find('=');
        const std::string name = teil.substr(0, gleich);
        const std::string wert = gleich == std::string::npos ? std::string() : teil.substr(gleich + 1);
        if (gleich == std::string::npos) {
            uebergehen(teil, katalog::text(katalog::Text::AdresseNameWert));
        } else if (name == "beispiel") {
            if (const auto b = ganzzahlLesen(wert, 0, 4))
                l.zustand.beispiel = b;
            else
                uebergehen(teil, katalog::text(katalog::Text::AdresseBeispiel));
        } else if (name == "e") {
            // Taken unchecked, unlike in optionenLesen: anwenden enters the text into the
            // formula's field as it stands, even an empty one.
            l.zustand.e = wert;
        } else if (name == "g") {
            l.zustand.g = wert;
        } else if (name == "gefaltet") {
            if (wert == "e")
                l.zustand.klappen = plot::Faltung::E;
            else if (wert == "g")
                l.zustand.klappen = plot::Faltung::G;
            else
                uebergehen(teil, katalog::text(katalog::Text::AdresseGefaltet));
        } else if (name == "t") {
            if (const auto p = zeitLesen(wert))
                l.zustand.position = p;
            else
                uebergehen(teil, katalog::text(katalog::Text::AdresseZeit));
        } else if (name == "dunkel") {
            if (wert == "1" || wert == "0") {
                l.zustand.dunkel = wert == "1";
                // "dunkel=0" differs from leaving the part out: it asks for the light colours
                // after switching back. Setting both flags lets a later part replace an earlier
                // one completely.
                l.zustand.zurueckgeschaltet = wert == "0";
            } else
                uebergehen(teil, katalog::text(katalog::Text::AdresseDunkel));
        } else if (name == "vorhersage") {
            if (wert == "1" || wert == "0")
                l.zustand.vorhersage = wert == "1";
            else
                uebergehen(teil, katalog::text(katalog::Text::AdresseVorhersage));
        } else if (name == "grenzen") {
            if (wert == "1" || wert == "0")
                l.zustand.grenzen = wert == "1";
            else
                uebergehen(teil, katalog::text(katalog::Text::AdresseGrenzen));
        } else if (name == "uebung") {
            same = wert;
        } else if (name == "nr") {
            nr = wert;
        } else if (name == "v") {
            version = wert;
        } else if (name == "sprache") {
            if (const auto s = katalog::spracheAus(wert))
                l.zustand.sprache = s;
            else
                uebergehen(teil, katalog::text(katalog::Text::AdresseSprache));
        } else {
            uebergehen(teil, katalog::text(katalog::Text::AdresseUnbekannt));
        }
    }
    // A bad seed, number or version opens no exercise: the page starts as without it.
    const auto uebungTeil = [&](const char* name, const std::optional<std::string>& wert, const std::string& grund) {
        // wert holds a text whenever this is called: a missing number or version counts as 1
        // below, so only a given one can fail.
        uebergehen(std::string(name) + "=" + *wert, grund);
    };
    const std::string sameGrund = katalog::fuellen(katalog::Text::AdresseUebung, {std::to_string(uebung::hoechster_same)});
    const std::string nrGrund = katalog::fuellen(katalog::Text::AdresseNummer, {std::to_string(uebung::aufgabenzahl)});
    const std::string versionGrund
        = katalog::fuellen(katalog::Text::AdresseVersion, {std::to_string(uebung::generatorversion)});
    if (same) {
        // All three are read before the first test, so each bad part gets its own warning and not
        // just the first.
        const auto s = uebung::sameLesen(*same);
        const auto n = nr ? uebung::nummerLesen(*nr) : std::optional<int>(1);
        const auto v = version ? uebung::versionLesen(*version) : std::optional<int>(1);
        if (!s)
            uebungTeil("uebung", same, sameGrund);
        if (!n)
            uebungTeil("nr", nr, nrGrund);
        if (!v)
            uebungTeil("v", version, versionGrund);
        if (s && n && v)
            l.zustand.uebung = Uebungsstart{*s, *n, *v};
    } else {
        // Without a seed the number and the version have nothing to refer to; they are reported,
        // whatever their values.
        if (nr)
            uebungTeil("nr", nr, katalog::fuellen(katalog::Text::AdresseNurMitUebung, {"nr"}));
        if (version)
            uebungTeil("v", version, katalog::fuellen(katalog::Text::AdresseNurMitUebung, {"v"}));
    }
    return l;
}

std::string adresswarnung(const Adresslesung& lesung)
{
    constexpr std::size_t genannt = 5; // parts named in full; the rest are counted
    const std::vector<std::string>& w = lesung.warnungen;
    // An empty result means that there is nothing to tell. A fragment cut at the limit is told
    // even when each part read was good.
    if (w.empty() && lesung.ungelesen == 0)
        return {};
    std::string s = katalog::text(katalog::Text::AdresseKopf);
    if (!w.empty()) {
        s += w.size() == 1 ? katalog::text(katalog::Text::AdresseEinTeil) : katalog::fuellen(katalog::Text::AdresseTeile, {std::to_string(w.size())});
        // With seven warnings, five are named, joined by semicolons, and the other two only
        // counted.
        for (std::size_t i = 0; i < w.size() && i < genannt; ++i)
            s += (i ? "; " : "") + w[i];
        if (w.size() > genannt)
            s += katalog::fuellen(katalog::Text::AdresseWeitere, {std::to_string(w.size() - genannt)});
        s += ".";
    }
    if (lesung.ungelesen > 0)
        s += std::string(w.empty() ? "" : " ")
             + katalog::fuellen(katalog::Text::AdresseUngelesen, {std::to_string(adresseLaengeMax), std::to_string(lesung.ungelesen)});
    return s;
}

katalog::Sprache spracheWaehlen(std::string_view fragment, std::string_view gemerkt)
{
    // The address goes before the remembered language, and German stands where neither names one.
    // The warnings of this reading are dropped here.
    return adresseLesen(fragment).zustand.sprache.value_or(katalog::spracheAus(gemerkt).value_or(katalog::Sprache::De));
}

std::string adresseSchreiben(const Startzustand& zustand)
{
    std::string s;
    // Puts '&' before each part but the first, so a state with nothing set gives an empty string.
    const auto teil = [&s](const std::string& t) { s += (s.empty() ? "" : "&") + t; };
    if (zustand.beispiel)
        teil("beispiel=" + std::to_string(*zustand.beispiel));
    const auto kodiert = prozentKodieren;
    if (zustand.e)
        teil("e=" + kodiert(*zustand.e));
    if (zustand.g)
        teil("g=" + kodiert(*zustand.g));
    if (zustand.klappen != plot::Faltung::Keine)
        teil(std::string("gefaltet=") + (zustand.klappen == plot::Faltung::E ? "e" : "g"));
    if (zustand.position) {
        const int p = *zustand.position;
        const int betrag = std::abs(p);
        // A position's step is 0.02 seconds, so the remainder doubled is hundredths: -62 gives 1
        // and 12 × 2 = 24, written "-1.24", which zeitLesen turns back into -62. The sign is
        // written apart, since at -3 the whole part is 0 and could not carry it: "-0.06".
        const int hundertstel = betrag % 50 * 2;
        teil("t=" + std::string(p < 0 ? "-" : "") + std::to_string(betrag / 50) + "." + (hundertstel < 10 ? "0" : "")
             + std::to_string(hundertstel));
    }
    if (zustand.dunkel)
        teil("dunkel=1");
    else if (zustand.zurueckgeschaltet)
        teil("dunkel=0");
    if (zustand.vorhersage)
        teil("vorhersage=1");
    if (zustand.grenzen)
        teil("grenzen=1");
    if (zustand.uebung) {
        // The version is written even when it is the present one, because adresseLesen takes a
        // missing version for 1. The number may be left out at 1 for the same reason.
        teil("uebung=" + std::to_string(zustand.uebung->same) + "&v=" + std::to_string(zustand.uebung->version));
        if (zustand.uebung->nr > 1)
            teil("nr=" + std::to_string(zustand.uebung->nr));
    }
    if (zustand.sprache == katalog::Sprache::En)
        teil("sprache=en");
    return s;
}

} // namespace kivora::fenster
