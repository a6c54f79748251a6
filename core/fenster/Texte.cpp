/*
 * Turns catalogue keys into the wording the window shows. Fixed texts pass through as the
 * reference that `text` returns; whatever is assembled here comes back by value, with numbers,
 * names and nested texts handed to `fuellen` for the entry concerned. Nothing is kept between
 * calls, so each call asks the catalogue again. The longer builders (verdict, announcements,
 * series summary) put their lines together from smaller entries and reuse the captions of the
 * controls they mention, so that a caption and the sentence naming it cannot drift apart.
 */
#include "core/fenster/Texte.h"

#include "core/basis/Zahlenformat.h"

namespace kivora::fenster {

using katalog::fuellen;
using katalog::text;
using T = katalog::Text;

namespace {

// Splits at line feeds and keeps empty lines: "a\n\nb" gives "a", "" and "b". The result always
// has one entry more than there are line feeds, so an empty text gives one empty line, not an
// empty list.
std::vector<std::string> zeilenVon(const std::string& s)
{
    std::vector<std::string> z;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = s.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
        z.push_back(s.substr(anfang, ende - anfang));
    // The rest after the last line feed has no terminator for the loop to find; without this step
    // the last line would be lost.
    z.push_back(s.substr(anfang));
    return z;
}

} // namespace

const std::string& Label1Text() { return text(T::Label1); }
// Joined from the same entry that `Label2Anweisung` returns, so the label always ends with exactly
// that text. The sum is a new string, hence the return by value.
std::string Label2Text() { return text(T::Label2Erklaerung) + text(T::Label2Anweisung); }
const std::string& Label2Anweisung() { return text(T::Label2Anweisung); }
const std::string& Label3Text() { return text(T::Label3); }
const std::string& Label4Text() { return text(T::Label4); }
const std::string& Label6Text() { return text(T::Label6); }
const std::string& Fenstertitel() { return text(T::Fenstertitel); }

std::vector<std::string> Beispieleintraege()
{
    return {text(T::Beispiel1), text(T::Beispiel2), text(T::Beispiel3), text(T::Beispiel4)};
}

std::vector<std::string> Klappeintraege() { return {text(T::KlappE), text(T::KlappG)}; }

const std::string& EigeneBeschriftungE() { return text(T::EigeneBeschriftungE); }
const std::string& EigeneBeschriftungG() { return text(T::EigeneBeschriftungG); }
const std::string& EigeneHilfe() { return text(T::EigeneHilfe); }
const std::string& Bildlegende() { return text(T::Bildlegende); }
const std::string& Bildschirmhinweis() { return text(T::Bildschirmhinweis); }
const std::string& Speicherfrage() { return text(T::Speicherfrage); }
const std::string& KeineNummerFrei() { return text(T::KeineNummerFrei); }

std::string Speicherbericht(const std::string& dateiname) { return fuellen(T::Speicherbericht, {dateiname}); }

std::vector<std::string> Beispieltext1() { return zeilenVon(text(T::Beispieltext1)); }
std::vector<std::string> Beispieltext2() { return zeilenVon(text(T::Beispieltext2)); }
std::vector<std::string> Beispieltext3() { return zeilenVon(text(T::Beispieltext3)); }

std::string DateiNichtErstellbar(const std::string& pfad, const std::string& grund)
{
    return fuellen(T::DateiNichtErstellbar, {pfad, grund});
}

std::string DateiNichtPruefbar(const std::string& pfad, const std::string& grund)
{
    return fuellen(T::DateiNichtPruefbar, {pfad, grund});
}

// The word between names is the same everywhere, with no commas: three names come out as A, `Und`,
// B, `Und`, C. Only a list of exactly one takes the singular wording; an empty list would take the
// plural one with no names in it.
std::string Schriftenhinweis(const std::vector<std::string>& fehlend)
{
    std::string namen;
    for (std::size_t i = 0; i < fehlend.size(); ++i)
        namen += (i == 0 ? "" : text(T::Und)) + fuellen(T::SchriftZitat, {fehlend[i]});
    return fuellen(fehlend.size() == 1 ? T::SchriftFehltEine : T::SchriftFehltMehrere, {namen});
}

std::string EmpfaengerFehlt(const std::string& namen) { return fuellen(T::EmpfaengerFehlt, {namen}); }

std::string Downloadbericht(const std::string& dateiname) { return fuellen(T::Downloadbericht, {dateiname}); }

// ---------------------------------------------------------------------------------------
// Predict, then check.

const std::string& VorhersageText() { return text(T::Vorhersage); }
const std::string& VorhersageAnleitung() { return text(T::VorhersageAnleitung); }

// The order is that of the values of `plot::Frage`, because `Vorhersageurteil` picks a name with
// the question's value as index. Captions and help texts below follow the same order and must be
// rearranged together with it.
std::array<std::string, plot::fragenzahl> Vorhersagefragen()
{
    return {text(T::FrageBeginn), text(T::FrageExtremwert), text(T::FrageZeitpunkt), text(T::FrageEnde)};
}

std::array<std::string, plot::fragenzahl> Vorhersagebeschriftungen()
{
    return {text(T::BeschriftungBeginn), text(T::BeschriftungExtremwert), text(T::BeschriftungZeitpunkt),
            text(T::BeschriftungEnde)};
}

std::array<std::string, plot::fragenzahl> Vorhersagehilfen()
{
    return {text(T::HilfeBeginn), text(T::HilfeExtremwert), text(T::HilfeZeitpunkt), text(T::HilfeEnde)};
}

const std::string& PruefenText() { return text(T::Pruefen); }

const std::string& ErstWaehlenText() { return text(T::ErstWaehlen); }

std::string Feldfehler(plot::Eingabe eingabe)
{
    // Without a default branch a compiler can warn when `plot::Eingabe` gains a value. The three
    // kinds that need no error line leave the switch and return an empty string.
    switch (eingabe) {
    case plot::Eingabe::KeineZahl: return text(T::FeldKeineZahl);
    case plot::Eingabe::ZeitAusserhalb: return text(T::FeldZeitAusserhalb);
    case plot::Eingabe::Leer:
    case plot::Eingabe::Zahl:
    case plot::Eingabe::Keiner: break;
    }
    return {};
}

// Expects the entry for each question at the index of its `plot::Frage` value: the line on the
// extremum reads the time from there. The line feed goes before each question's line, so the
// verdict ends without an empty last line.
std::string Vorhersageurteil(const std::array<plot::Bewertung, plot::fragenzahl>& bewertungen)
{
    int richtig = 0;
    for (const plot::Bewertung& b : bewertungen)
        richtig += b.richtig ? 1 : 0;
    std::string urteil = fuellen(T::UrteilKopf, {std::to_string(richtig), std::to_string(bewertungen.size())});
    const auto fragen = Vorhersagefragen();
    for (const plot::Bewertung& b : bewertungen) {
        const std::size_t k = static_cast<std::size_t>(b.frage);
        // Two decimals and the unit of the question asked: seconds for a time, volts for the rest.
        const auto zahl = [](basis::Extended v, plot::Frage f) {
            return basis::format2f(v) + (plot::istZeit(f) ? " s" : " V");
        };
        const plot::Bewertung& zeitpunkt = bewertungen[static_cast<std::size_t>(plot::Frage::Zeitpunkt)];
        // No true value means the curve has none to offer for this question, and the words for
        // "none" stand in its place.
        std::string wahr = b.wahr ? zahl(*b.wahr, b.frage) : text(T::UrteilKeiner);
        // The extremum's true value also carries its time, as in 13,77 V with 2,50 s, but only
        // where a true time exists.
        if (b.frage == plot::Frage::Extremwert && zeitpunkt.wahr)
            wahr += fuellen(T::UrteilBei, {zahl(*zeitpunkt.wahr, plot::Frage::Zeitpunkt)});
        const std::string bewertet = fuellen(b.richtig ? T::UrteilRichtig : T::UrteilFalsch, {wahr});
        std::string zeile = fragen[k];
        // The kind of answer decides the wording. An empty field can count as right or wrong and
        // has its own two entries; an unusable entry gets one wording whatever `richtig` says;
        // only "none" and a number use `bewertet`.
        switch (b.antwort.art) {
        case plot::Eingabe::Leer:
            zeile += fuellen(b.richtig ? T::UrteilLeerRichtig : T::UrteilLeerFalsch, {wahr});
            break;
        case plot::Eingabe::Keiner: zeile += text(T::UrteilKeinerWort) + bewertet; break;
        case plot::Eingabe::KeineZahl:
        case plot::Eingabe::ZeitAusserhalb: zeile += fuellen(T::UrteilUngueltig, {wahr}); break;
        case plot::Eingabe::Zahl: zeile += " " + zahl(b.antwort.wert, b.frage) + bewertet; break;
        }
        urteil += "\n" + zeile + ".";
    }
    return urteil;
}

std::string VorhersageAnAnsage()
{
    const auto fragen = Vorhersagefragen();
    std::string felder;
    // Commas between the names and `Und` before the last: four names give A, B, C `Und` D.
    for (std::size_t k = 0; k < fragen.size(); ++k)
        felder += (k == 0 ? "" : k + 1 == fragen.size() ? text(T::Und) : ", ") + fragen[k];
    return fuellen(T::VorhersageAn, {VorhersageText(), UebungText(), felder, PruefenText()});
}

std::string VorhersageAusAnsage() { return fuellen(T::VorhersageAus, {VorhersageText()}); }

// ---------------------------------------------------------------------------------------
// The view of the limits.

const std::string& GrenzenText() { return text(T::Grenzen); }

std::string GrenzenTitel(std::size_t fall) { return fuellen(T::GrenzenTitel, {std::to_string(fall)}); }

std::string GrenzenIntegral(bool eGefaltet, const std::string& unten, const std::string& oben)
{
    // The folded signal is the one that takes t − τ, the other takes τ. With e folded the
    // integrand is therefore g(τ)·e(t − τ).
    const std::string integrand = eGefaltet ? "g(\u03C4)\u00B7e(t \u2212 \u03C4)" : "e(\u03C4)\u00B7g(t \u2212 \u03C4)";
    return fuellen(T::GrenzenIntegral, {integrand, unten, oben});
}

const std::string& GrenzenKeineUeberlappung() { return text(T::GrenzenKeineUeberlappung); }
const std::string& GrenzenNumerisch() { return text(T::GrenzenNumerisch); }

std::string GrenzenAnAnsage(const std::string& fall)
{
    // An empty `fall` means that no case holds yet; a text saying so replaces it.
    return fuellen(T::GrenzenAn, {GrenzenText(), fall.empty() ? text(T::NochNichtsGefaltet) : fall});
}

std::string GrenzenAusAnsage() { return fuellen(T::GrenzenAus, {GrenzenText()}); }

} // namespace kivora::fenster

namespace kivora::fenster {

const std::string& UebungText() { return text(T::Uebung); }
const std::string& NaechsteText() { return text(T::Naechste); }
const std::string& VorigeText() { return text(T::Vorige); }
const std::string& NeueSerieText() { return text(T::NeueSerie); }

std::string UebungTitel(int nr, int zahl, std::uint32_t same)
{
    return fuellen(T::UebungTitel, {std::to_string(nr), std::to_string(zahl), std::to_string(same)});
}

std::string UebungFormeln(const std::string& e, const std::string& g)
{
    return "e(t) = " + e + "\ng(t) = " + g;
}

const std::string& UebungLinkText() { return text(T::UebungLink); }

// `richtig` holds the right answers per exercise, in order, and `fragen` is the number of
// questions in each. With {3, 4, 2} and 4 questions the first line reports 9 of 12, and the second
// lists exercises 1 to 3, counted from 1. An empty list gives 0 of 0 and a second line holding
// just the full stop.
std::string UebungZusammenfassung(const std::vector<int>& richtig, int fragen)
{
    int alle = 0;
    std::string einzeln;
    for (std::size_t k = 0; k < richtig.size(); ++k) {
        alle += richtig[k];
        einzeln += (k == 0 ? "" : ", ") + fuellen(T::UebungEinzeln, {std::to_string(k + 1), std::to_string(richtig[k])});
    }
    const int moeglich = fragen * static_cast<int>(richtig.size());
    return fuellen(T::UebungSumme, {std::to_string(alle), std::to_string(moeglich)}) + "\n" + einzeln + ".";
}

const std::string& UebungVorhersageBleibt() { return text(T::UebungVorhersageBleibt); }
const std::string& UebungAusAnsage() { return text(T::UebungAus); }

} // namespace kivora::fenster
