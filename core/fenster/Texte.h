#pragma once
// The window's texts in the language in force, taken from the catalogue
// (core/texte/Katalog.h) and put together where a text is built of parts: runs of spaces
// are part of the layout (a run that reaches a label's right edge starts a new line);
// lines of a message dialog are joined by carriage returns.

#include "core/plot/Vorhersage.h"
#include "core/texte/Katalog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kivora::fenster {

const std::string& Label1Text();
std::string Label2Text();
/// The instruction that ends Label2, which names the folding's radio group.
const std::string& Label2Anweisung();
const std::string& Label3Text();
const std::string& Label4Text();
const std::string& Label6Text();
const std::string& Fenstertitel();
/// The example box's items and the folding group's items.
std::vector<std::string> Beispieleintraege();
std::vector<std::string> Klappeintraege();
/// The editor of the own pair (" Nr. 4") in the memo's place: the fields' captions, and
/// what a formula may hold.
const std::string& EigeneBeschriftungE();
const std::string& EigeneBeschriftungG();
const std::string& EigeneHilfe();
/// What the drawing area holds, for assistive technology (its name says what it shows).
const std::string& Bildlegende();
/// Shown at start-up on a screen smaller than 1024 × 768.
const std::string& Bildschirmhinweis();
/// Dialogs of the screen capture: the confirmation, the warning when all 99 numbers
/// are taken, and the report naming the file written.
const std::string& Speicherfrage();
const std::string& KeineNummerFrei();
std::string Speicherbericht(const std::string& dateiname);
/// The report where the picture goes to the browser's downloads instead of a folder.
std::string Downloadbericht(const std::string& dateiname);
/// A file of the screen capture that cannot be created, or whose presence cannot be
/// checked: its full path and the system's reason.
std::string DateiNichtErstellbar(const std::string& pfad, const std::string& grund);
std::string DateiNichtPruefbar(const std::string& pfad, const std::string& grund);
/// The notice where faces of the program are not installed (their names, in order).
std::string Schriftenhinweis(const std::vector<std::string>& fehlend);
/// The page's receiver lacks the messages named (a page built from another core).
std::string EmpfaengerFehlt(const std::string& namen);
/// The memo's explanation of each example, one entry per line.
std::vector<std::string> Beispieltext1();
std::vector<std::string> Beispieltext2();
std::vector<std::string> Beispieltext3();

// Predict, then check (core/plot/Vorhersage.h): the toggle, the form's instruction, its
// fields (accessible names, the labels shown beside them, what each asks), the button,
// the lines under a field and the verdict.
const std::string& VorhersageText();
const std::string& VorhersageAnleitung();
std::array<std::string, plot::fragenzahl> Vorhersagefragen();
std::array<std::string, plot::fragenzahl> Vorhersagebeschriftungen();
std::array<std::string, plot::fragenzahl> Vorhersagehilfen();
const std::string& PruefenText();
/// The line under a field for what it holds; empty for an empty field or a number.
std::string Feldfehler(plot::Eingabe eingabe);
/// Said when "Prüfen" finds no curve to check against.
const std::string& ErstWaehlenText();
/// The verdict: a first line counting the right answers, then one line per question with
/// the answer, right or wrong, and the true value ("Extremwert 12,00 V, richtig wäre 13,77 V
/// bei t = 2,50 s"); lines joined by "\n". Numbers in the decimal separator in force.
std::string Vorhersageurteil(const std::array<plot::Bewertung, plot::fragenzahl>& bewertungen);
/// What a screen reader is told as the mode turns on (where the fields stand, in the
/// focus order after the toggle) and as it turns off.
std::string VorhersageAnAnsage();
std::string VorhersageAusAnsage();

// The view of the limits (core/plot/Grenzen.h): the toggle; the panel's title with the
// number of the case that holds, the integral with that case's limits (its integrand as
// the folding has it), the line where the signals do not overlap, the line of a pair
// without a closed form; and what is said as the view turns on (with the case that holds)
// and off.
const std::string& GrenzenText();
std::string GrenzenTitel(std::size_t fall);
std::string GrenzenIntegral(bool eGefaltet, const std::string& unten, const std::string& oben);
const std::string& GrenzenKeineUeberlappung();
const std::string& GrenzenNumerisch();
std::string GrenzenAnAnsage(const std::string& fall);
std::string GrenzenAusAnsage();

} // namespace kivora::fenster

namespace kivora::fenster {

// Exercises (core/uebung/Generator.h, core/fenster/Uebung.h): the toggle, the buttons that
// go on and back, the panel's title with the exercise's number and the series' seed, the
// pair's formulas, the link's caption, the summary after the last exercise, what is said
// where the prediction cannot be turned off yet, and what is said as the mode starts and
// ends.
const std::string& UebungText();
const std::string& NaechsteText();
const std::string& VorigeText();
const std::string& NeueSerieText();
std::string UebungTitel(int nr, int zahl, std::uint32_t same);
std::string UebungFormeln(const std::string& e, const std::string& g);
const std::string& UebungLinkText();
/// The summary: the right numbers per exercise and in all, the first line its title.
std::string UebungZusammenfassung(const std::vector<int>& richtig, int fragen);
const std::string& UebungVorhersageBleibt();
const std::string& UebungAusAnsage();

} // namespace kivora::fenster
