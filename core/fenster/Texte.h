#pragma once
// The window's texts, exactly as the program shows them (UTF-8): runs of spaces are part
// of the layout (a run that reaches a label's right edge starts a new line); lines of a
// message dialog are joined by carriage returns.

#include <string>
#include <vector>

namespace kivora::fenster {

extern const std::string Label1Text;
extern const std::string Label2Text;
extern const std::string Label3Text;
extern const std::string Label4Text;
extern const std::string Label6Text;
extern const std::string Fenstertitel;
/// The example box's items and the folding group's items.
extern const std::vector<std::string> Beispieleintraege;
extern const std::vector<std::string> Klappeintraege;
/// The editor of the own pair (" Nr. 4") in the memo's place: the fields' captions, and
/// what a formula may hold.
extern const std::string EigeneBeschriftungE;
extern const std::string EigeneBeschriftungG;
extern const std::string EigeneHilfe;
/// What the drawing area holds, for assistive technology (its name says what it shows).
extern const std::string Bildlegende;
/// Shown at start-up on a screen smaller than 1024 × 768.
extern const std::string Bildschirmhinweis;
/// Dialogs of the screen capture: the confirmation, the warning when all 99 numbers
/// are taken, and the report naming the file written.
extern const std::string Speicherfrage;
extern const std::string KeineNummerFrei;
std::string Speicherbericht(const std::string& dateiname);
/// The report where the picture goes to the browser's downloads instead of a folder.
std::string Downloadbericht(const std::string& dateiname);
/// The memo's explanation of each example, one entry per line.
extern const std::vector<std::string> Beispieltext1;
extern const std::vector<std::string> Beispieltext2;
extern const std::vector<std::string> Beispieltext3;

} // namespace kivora::fenster
