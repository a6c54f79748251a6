/*
 * Holds the program's texts in German and English as one table and hands them out by key. The
 * table is built and checked at the first request and then stays unchanged, so a lookup is an
 * index into a vector and the strings can be returned by reference. A key leads to its row, and a
 * language picks one of the row's two strings; that language is either passed in or read from the
 * shared variable `sprache`. Texts with places for values take the same way, and the values are
 * then put into a copy. Two small functions translate between a language and its two-letter code
 * without touching the table or `sprache`.
 */
#include "core/texte/Katalog.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace kivora::katalog {

// The language used where a caller names none; German until something assigns another. It is read
// afresh at each call of the one-argument `text`, and so by `fuellen` as well, and nothing is
// cached per language. A switch therefore acts on the next request only: a string or reference
// fetched before keeps its old language, and whatever shows it has to ask again.
Sprache sprache = Sprache::De;

namespace {

// One row of the table, filled as an aggregate: the order of the fields is the order in which the
// rows and `beide` list their values. Moving a field means changing the macro `K`, `beide` and the
// rows together.
struct Eintrag {
    // Read by the order check in `bauen` and nowhere else. A lookup goes by the row's position, so
    // this field is what proves that position and key agree.
    Text schluessel;
    // The key's identifier as text. A view is enough here, because `K` makes it from a string
    // literal, which lives as long as the program.
    std::string_view name;
    // The German text, also the one returned for any language value other than `Sprache::En`. It
    // may contain the places %1 to %9 that `fuellen` replaces.
    std::string de;
    // The English text. It needs the same places as the German one, since a caller passes one list
    // of values without knowing the language. The places may stand elsewhere in the sentence:
    // `FormelKlammerNachName` has %1 near the start in German and near the end in English. A row
    // that gives only one text still compiles and leaves this field empty, and the checks in
    // `bauen` do not look at the texts.
    std::string en;
};

/// A text written the same in both languages: the command line's messages, which have
/// always been English, and notation.
Eintrag beide(Text t, std::string_view name, const std::string& text)
{
    // The row gets two separate copies of the text, so that `text` can choose a field by language
    // without a special case for texts that are alike.
    return {t, name, text, text};
}

// Joins lines with a line feed between them and none at the end. An empty string in the list
// becomes a blank line: {"a", "", "b"} gives "a\n\nb". An empty list gives an empty string. The
// example texts are written this way so that each line break of the text is one element in the
// source.
std::string zeilen(const std::vector<std::string>& z)
{
    // Starts empty and grows by one line per pass, which also covers the empty list, where the
    // loop does not run.
    std::string s;
    // The separator is put before each line except the first, where i is 0, so no trailing break
    // has to be removed afterwards. The brackets around the conditional are needed: without them
    // `+ z[i]` would belong to its last branch, and the later lines would be lost.
    for (std::size_t i = 0; i < z.size(); ++i)
        s += (i ? "\n" : "") + z[i];
    // With n lines the result has n − 1 breaks added here; a break already inside a line is kept
    // as it is.
    return s;
}

// Expands to two values separated by a comma, the enumerator and its spelling: K(Und) becomes
// Text::Und, "Und". It thus fills the first two fields of a row, or the first two arguments of
// `beide`. Writing the key once keeps the name from drifting away from it, and a misspelt key does
// not compile. The macro is removed again after the table, as a one-letter name would otherwise
// hit any later K in this file.
#define K(t) Text::t, #t

// Builds the whole table and refuses to return one that does not match the enumeration. The
// lookups below trust this: they turn a key into an index and do not compare keys. A row that is
// missing, doubled or in the wrong place ends in a `std::logic_error` at the first request for a
// text, whichever text that is, instead of a wrong text on the screen.
std::vector<Eintrag> bauen()
{
    // A new text needs an enumerator in `Text` and a row here at the same place in the order.
    // Neighbouring string literals are joined by the language, which the long texts use to span
    // several source lines; the comma between the German and the English text therefore matters,
    // as without it both would run together into the German field. Blanks at the start or end of a
    // text belong to it: pieces such as " und " or " bei t = %1" are meant to be set beside other
    // text. The list's elements are copied into the vector, one more reason to build it once.
    std::vector<Eintrag> k = {
        {K(Label1), "1. Wählen Sie ein Beispiel aus", "1. Choose an example"},
        {K(Label2Erklaerung),
         std::string("Das Ergebnis des Faltungs-Integrals a ( t )  ist unabhängig davon, welches der beiden Signale      e ( t )  oder g ( t )  umgeklappt (\"gefaltet\") und verschoben wird.")
             + std::string(139, ' '),
         std::string("The result of the convolution integral a ( t )  does not depend on which of the two signals  e ( t )  or  g ( t )  is mirrored (\"folded\") and shifted.")
             + std::string(139, ' ')},
        {K(Label2Anweisung), "2. Wählen Sie, welches Signal \"gefaltet\" werden soll .",
         "2. Choose the signal to be \"folded\" ."},
        {K(Label3),
         "Die Zeitfunktion a ( t ) am Ausgang eines linearen Systems erhält man durch die Auswertung des  FALTUNGS-INTEGRALS, bei dem die beiden Signale         a) das Eingangs-Signal e ( t )  sowie                                        b) die  Einheits-Impuls-Antwort ( EIA)   g ( t )                      wie im Bild links zu sehen miteinander verknüpft werden.   a ( t ) = e ( t ) * g ( t )        [ * -> Faltungs-Operator]",
         std::string("The output signal a ( t ) of a linear system is obtained by evaluating the  CONVOLUTION INTEGRAL, which combines the two signals")
             + std::string(100, ' ') + "a) the input signal e ( t )  and" + std::string(100, ' ')
             + "b) the impulse response  g ( t )" + std::string(100, ' ')
             + "as shown in the diagrams on the left." + std::string(100, ' ')
             + "a ( t ) = e ( t ) * g ( t )   [ * -> convolution operator]"},
        {K(Label4),
         "a ( t ) = Integral { g ( tau ) · e ( t - tau ) } dtau; für tau = 0 ... t a ( t ) = Integral { e ( tau ) · g ( t - tau ) } dtau; für tau = 0 ... t",
         "a ( t ) = Integral { g ( tau ) · e ( t - tau ) } dtau; for tau = 0 ... t a ( t ) = Integral { e ( tau ) · g ( t - tau ) } dtau; for tau = 0 ... t"},
        {K(Label6),
         "3. Variieren Sie die Zeit  t  durch Anklicken und Verschieben des Trackbars unter den Bildern.        ",
         "3. Vary the time  t  by clicking and dragging the track bar below the diagrams.        "},
        {K(Fenstertitel),
         "    PROGRAMM    KIVORA_2     Lehrprogramm Signale und Systeme   Version 02.01   Stand 06.09.15",
         "    PROGRAM    KIVORA_2     Teaching program Signals and Systems   Version 02.01   of 06.09.15"},
        {K(Beispiel1), " Nr. 1", " No. 1"},
        {K(Beispiel2), " Nr. 2", " No. 2"},
        {K(Beispiel3), " Nr. 3", " No. 3"},
        {K(Beispiel4), " Nr. 4", " No. 4"},
        {K(KlappE), "das Eingangs-Signal e ( t )", "the input signal e ( t )"},
        {K(KlappG), "die Einheits-Impuls-Antwort EIA  g ( t )", "the impulse response  g ( t )"},
        beide(K(EigeneBeschriftungE), "e ( t ) ="),
        beide(K(EigeneBeschriftungG), "g ( t ) ="),
        {K(EigeneHilfe),
         "Formeln in t (s), e in V, g in 1/s: 0,5 oder 0.5, 1e-3; + - * / ^ und Klammern; "
         "2t = 2*t; e = 2,718…, e^-t = e^(-t), -t^2 = -(t^2); eps(x) = ε(x), rect(x), tri(x), "
         "delta(x) = δ(x), exp, sin, cos, sqrt, abs, pi. Vor -5 s null; an einem Sprung zählt "
         "die Mitte (ε(0) = ½), auch unter δ.",
         "Formulas in t (s), e in V, g in 1/s: 0.5 or 0,5, 1e-3; + - * / ^ and brackets; "
         "2t = 2*t; e = 2.718…, e^-t = e^(-t), -t^2 = -(t^2); eps(x) = ε(x), rect(x), tri(x), "
         "delta(x) = δ(x), exp, sin, cos, sqrt, abs, pi. Zero before -5 s; at a jump the "
         "middle counts (ε(0) = ½), also under δ."},
        {K(Bildlegende),
         "Vier Diagramme übereinander: 1 das Eingangs-Signal e, 2 die Einheits-Impuls-Antwort g, "
         "3 das Produkt unter dem Faltungs-Integral, 4 das Ergebnis a(t) bis zur Zeit t.",
         "Four diagrams one above the other: 1 the input signal e, 2 the impulse response g, "
         "3 the product under the convolution integral, 4 the result a(t) up to the time t."},
        {K(Beenden), " Programm  beenden", " Quit  program"},
        {K(BeendenGespeichert), "Beenden", "Quit"},
        {K(Invertieren), "Anzeige invertieren", "Invert display"},
        {K(Bitmap), "Bildschirm-Anzeige  als  BITMAP- DATEI  speichern", "Save screen display  as  BITMAP FILE"},
        {K(BeispielName), "Beispiel", "Example"},
        {K(MemoName), "Text zum Beispiel", "Text on the example"},
        {K(FehlerIn), "Fehler in %1", "Error in %1"},
        {K(ZeitName), "Zeit t", "Time t"},
        {K(Anwendungsname), "KIVORA_2 Faltungsintegral", "KIVORA_2 Convolution integral"},
        {K(Listenknopf), "Beispiele zeigen", "Show examples"},
        {K(Abspielen), "Abspielen", "Play"},
        {K(Anhalten), "Anhalten", "Pause"},
        beide(K(Sprachschalter), "DE | EN"),
        {K(SprachschalterName), "DE | EN: Deutsch, auf Englisch umschalten", "DE | EN: English, switch to German"},

        {K(Bildschirmhinweis),
         "Für den optimalen Betrieb des Programms  KIVORA_2\rist die folgende Eistellung für die Anzeige erforderlich:\r\r"
         "  +  Minimalauflösung   1024 pixel * 768 pixel \r\r",
         "For the best operation of the program  KIVORA_2\rthe display needs the following setting:\r\r"
         "  +  minimum resolution   1024 pixels * 768 pixels \r\r"},
        {K(Speicherfrage),
         "Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich als  BITMAP- DATEI  abspeichern ?\r\r"
         "  [ Dateigröße je nach Display ca. 3-10 MB ] \r\r",
         "Do you really want to save the current screen display\r\r  as a  BITMAP FILE ?\r\r"
         "  [ file size depending on the display about 3-10 MB ] \r\r"},
        {K(KeineNummerFrei),
         "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r      Alle Nummern von 01 mit 99 sind bereits belegt.\r\r"
         " Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.\r\r    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.",
         "     No free number left for a  BITMAP FILE.\r      All numbers from 01 to 99 are taken.\r\r"
         " The screen display can  N O T  be saved.\r\r    Remedy: delete a file that is no longer needed."},
        {K(Speicherbericht), "Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit KIVORA_2\r\rals Datei  >>%1<<  abgespeichert.",
         "The current screen display was saved in the folder of KIVORA_2\r\ras the file  >>%1<<."},
        {K(Downloadbericht), "Die aktuelle Bildschirm- Anzeige wurde als Datei  >>%1<<  heruntergeladen.",
         "The current screen display was downloaded as the file  >>%1<<."},
        {K(DateiNichtErstellbar), "Datei \"%1\" kann nicht erstellt werden. %2", "File \"%1\" cannot be created. %2"},
        {K(DateiNichtPruefbar), "Datei \"%1\" kann nicht geprüft werden. %2", "File \"%1\" cannot be checked. %2"},
        {K(DateiNichtHerunterladbar), "Datei \"%1\" kann nicht heruntergeladen werden", "File \"%1\" cannot be downloaded"},
        {K(SchriftFehltEine),
         "Die Schriftart %1 ist nicht installiert; Texte erscheinen in einer Ersatzschrift oder als Kästchen. "
         "Installieren Sie das Paket fonts-liberation2 (apt-get install fonts-liberation2)",
         "The font %1 is not installed; texts appear in a substitute font or as boxes. "
         "Install the package fonts-liberation2 (apt-get install fonts-liberation2)"},
        {K(SchriftFehltMehrere),
         "Die Schriftarten %1 sind nicht installiert; Texte erscheinen in einer Ersatzschrift oder als Kästchen. "
         "Installieren Sie das Paket fonts-liberation2 (apt-get install fonts-liberation2)",
         "The fonts %1 are not installed; texts appear in a substitute font or as boxes. "
         "Install the package fonts-liberation2 (apt-get install fonts-liberation2)"},
        {K(SchriftZitat), "„%1“", "“%1”"},
        {K(Und), " und ", " and "},
        {K(EmpfaengerFehlt), "Dem Empfänger der Seite fehlt %1", "The page's receiver lacks %1"},
        beide(K(KnopfOk), "OK"),
        {K(KnopfJa), "&Ja", "&Yes"},
        {K(KnopfNein), "&Nein", "&No"},
        {K(TitelInformation), "Informationen", "Information"},
        {K(TitelBestaetigung), "Bestätigen", "Confirm"},
        {K(TitelWarnung), "Warnung", "Warning"},
        {K(KeineAnzeige),
         "kivora2: Keine Anzeige gefunden. Starten Sie das Programm unter Xvfb: xvfb-run -s '-screen 0 1280x1024x24' kivora2",
         "kivora2: no display found. Start the program under Xvfb: xvfb-run -s '-screen 0 1280x1024x24' kivora2"},
        {K(SvgBeschreibung), "Faltungsintegral a(t) = e(t) * g(t)", "Convolution integral a(t) = e(t) * g(t)"},
        {K(Beendet), "KIVORA_2 wurde beendet.", "KIVORA_2 has been closed."},
        {K(Neustart), "KIVORA_2 neu starten", "Restart KIVORA_2"},
        {K(BereichsFehler), "Fehler bei Bereichsprüfung", "Range check error"},
        {K(UeberlaufFehler), "Integerüberlauf", "Integer overflow"},
        {K(GleitkommaUngueltig), "Ungültige Gleitkommaoperation", "Invalid floating point operation"},
        {K(DivisionDurchNull), "Gleitkommadivision durch Null", "Floating point division by zero"},
        {K(GleitkommaUeberlauf), "Gleitkommaüberlauf", "Floating point overflow"},

        {K(Beispieltext1),
         zeilen({"Text zum Beispiel Nr. 1:", "", "Am Eingang wirkt hier ein Spannungssprung der Höhe 1V,",
                 "ein sogenannter Einheits-Spannungssprung.", "", "Betrachtet wird ein kausales, integrierendes System,",
                 "dessen EIA eine Einheits-Sprung-Funktion ist.", "",
                 "Da e ( t ) und  g ( t ) die konstanten Werte 1 haben, erhält",
                 "man als Produkt beider Werte unter dem Integral bei ",
                 "\"Überlappung\" den konstanten Wert 1/s (sonst Wert 0/s)",
                 "und a ( t ) wächst linear mit der Steigung 1V / s",
                 "von a ( t = 0s) = 0V  bis zum Wert  a ( t = 5s ) = 5V an."}),
         zeilen({"Text on example No. 1:", "", "The input is a voltage step of height 1V,",
                 "a so-called unit voltage step.", "", "We consider a causal, integrating system",
                 "whose impulse response is a unit step function.", "",
                 "As e ( t ) and  g ( t ) have the constant value 1, the",
                 "product of both under the integral is the constant",
                 "value 1/s where they \"overlap\" (else 0/s),",
                 "and a ( t ) grows linearly with the slope 1V / s",
                 "from a ( t = 0s) = 0V  to the value  a ( t = 5s ) = 5V."})},
        {K(Beispieltext2),
         zeilen({"Text zum Beispiel Nr. 2:", "", "Am Eingang liegt eine bipolare, treppenförmige Spannung.", "",
                 "Sie wirkt auf ein kausales System mit einer bipolaren,",
                 "stufenförmigen Einheits-Impuls-Antwort g ( t ).", "",
                 "Das Bild  a ( t )  zeigt als Punkte die Werte an den Stellen,",
                 "an denen Sprünge in beiden Signalen auftreten.",
                 "Da beide Signale bereichsweise wie im Bsp. Nr 1 konstant",
                 "sind, verändert sich  a ( t ) zwischen diesen Zeitpunkten",
                 "linear und der gesamte Verlauf ergibt deshalb einen Polygonzug."}),
         zeilen({"Text on example No. 2:", "", "The input is a bipolar, staircase-shaped voltage.", "",
                 "It acts on a causal system with a bipolar,", "stepped impulse response g ( t ).", "",
                 "The picture  a ( t )  shows as dots the values at the times",
                 "where jumps occur in both signals.",
                 "As both signals are piecewise constant, as in example No 1,",
                 "a ( t ) changes linearly between these times,",
                 "and the whole curve is therefore a polygon."})},
        {K(Beispieltext3),
         zeilen({"Text zum Beispiel Nr. 3:", "", "Am Eingang liegt hier ein unipolarer Spannungs-Impuls",
                 "der Höhe 5V und einer Dauer von 2,5s.", "",
                 "Er wirkt auf ein kausales System mit PT1-Verhalten,",
                 "(Kp=3; Zeitkonst. T=1s) mit der EIA g ( t ) = 3/s · exp( - t / 1s).", "",
                 "Für 0 <= t <= 2.5s erhält man bei \"Überlappung\" unter dem",
                 "Integral 15V·exp( - t / 1s) , a ( t ) wächst exponentiell mit T",
                 "und erreicht bei t = 2,5s als Maximum a ( t = 2,5s ) = 13,77V.",
                 "Für t > 2.5s nimmt a ( t ) exponentiell mit der Zeitkonst. T ab",
                 "und nähert sich asymptotisch dem Wert 0V an."}),
         zeilen({"Text on example No. 3:", "", "The input is a unipolar voltage pulse",
                 "of height 5V and duration 2.5s.", "",
                 "It acts on a causal first-order lag system (PT1),",
                 "(Kp=3; time const. T=1s) with g ( t ) = 3/s · exp( - t / 1s).", "",
                 "For 0 <= t <= 2.5s the integrand where they \"overlap\" is",
                 "15V·exp( - t / 1s) , a ( t ) grows exponentially with T",
                 "and reaches its maximum a ( t = 2.5s ) = 13.77V at t = 2.5s.",
                 "For t > 2.5s a ( t ) decays exponentially with the time const. T",
                 "and approaches the value 0V asymptotically."})},

        {K(Vorhersage), "Vorhersage", "Prediction"},
        {K(VorhersageAnleitung),
         "Sagen Sie a(t) für -5 s bis 5 s voraus, bevor es gezeigt wird. Komma oder Punkt, dann \"Prüfen\".",
         "Predict a(t) for -5 s to 5 s before it is shown. Decimal point or comma, then \"Check\"."},
        {K(FrageBeginn), "Beginn", "Start"},
        {K(FrageExtremwert), "Extremwert", "Extreme value"},
        {K(FrageZeitpunkt), "Zeitpunkt des Extremwerts", "Time of the extreme value"},
        {K(FrageEnde), "Ende", "End"},
        {K(BeschriftungBeginn), "Beginn in s", "Start in s"},
        {K(BeschriftungExtremwert), "Extremwert in V", "Extreme value in V"},
        {K(BeschriftungZeitpunkt), "Zeitpunkt des Extremwerts in s", "Time of the extreme value in s"},
        {K(BeschriftungEnde), "Ende a(5 s) in V", "End a(5 s) in V"},
        {K(HilfeBeginn), "die Zeit t in s, ab der a(t) nicht mehr null ist; leer oder keiner, wenn a(t) überall null ist",
         "the time t in s from which a(t) is no longer zero; empty or none if a(t) is zero everywhere"},
        {K(HilfeExtremwert), "der Wert von a(t) mit dem größten Betrag, mit Vorzeichen, in V für -5 s bis 5 s",
         "the value of a(t) with the largest magnitude, with its sign, in V for -5 s to 5 s"},
        {K(HilfeZeitpunkt), "die Zeit t in s, zu der a(t) seinen Extremwert zuerst erreicht",
         "the time t in s at which a(t) first reaches its extreme value"},
        {K(HilfeEnde), "der Wert a(5 s) in V", "the value a(5 s) in V"},
        {K(Pruefen), "Prüfen", "Check"},
        {K(Keiner), "keiner", "none"},
        {K(ErstWaehlen), "Wählen Sie zuerst ein Beispiel und das gefaltete Signal.",
         "Choose an example and the folded signal first."},
        {K(FeldKeineZahl), "Keine Zahl: bitte etwa 2,5 oder -1 eingeben.", "Not a number: enter, for example, 2.5 or -1."},
        {K(FeldZeitAusserhalb), "Die Zeit muss zwischen -5 s und 5 s liegen.", "The time must lie between -5 s and 5 s."},
        {K(UrteilKopf), "Vorhersage geprüft: %1 von %2 richtig.", "Prediction checked: %1 of %2 correct."},
        {K(UrteilKeiner), "keiner, a(t) ist überall null", "none, a(t) is zero everywhere"},
        {K(UrteilBei), " bei t = %1", " at t = %1"},
        {K(UrteilLeerRichtig), " leer: richtig (%1)", " empty: correct (%1)"},
        {K(UrteilLeerFalsch), ": nicht beantwortet, richtig wäre %1", ": not answered, correct: %1"},
        {K(UrteilKeinerWort), " keiner", " none"},
        {K(UrteilRichtig), ": richtig (%1)", ": correct (%1)"},
        {K(UrteilFalsch), ", richtig wäre %1", ", correct: %1"},
        {K(UrteilUngueltig), ": keine gültige Eingabe, richtig wäre %1", ": no valid input, correct: %1"},
        {K(VorhersageAn), "%1 an: a(t) ist verdeckt. Nach dem Knopf %2 folgen die Felder %3, dann der Knopf %4.",
         "%1 on: a(t) is hidden. After the button %2 come the fields %3, then the button %4."},
        {K(VorhersageAus), "%1 aus: a(t) wird wieder gezeigt.", "%1 off: a(t) is shown again."},

        {K(Grenzen), "Grenzen", "Limits"},
        {K(GrenzenTitel), "Grenzen und Fälle: Fall %1", "Limits and cases: case %1"},
        {K(GrenzenIntegral), "a(t) = \u222B %1 d\u03C4, \u03C4 von %2 bis %3", "a(t) = \u222B %1 d\u03C4, \u03C4 from %2 to %3"},
        {K(GrenzenKeineUeberlappung), "keine \u00DCberlappung: a(t) = 0", "no overlap: a(t) = 0"},
        {K(GrenzenNumerisch), "a(t) numerisch", "a(t) computed numerically"},
        {K(GrenzenAn), "%1 an: %2.", "%1 on: %2."},
        {K(GrenzenAus), "%1 aus.", "%1 off."},
        {K(NochNichtsGefaltet), "Noch ist kein Signal gefaltet", "No signal is folded yet"},
        {K(AlleT), "alle t", "all t"},
        {K(FallKeineUeberlappung), "keine \u00DCberlappung, a(t) = 0", "no overlap, a(t) = 0"},
        {K(FallGrenzen), "\u03C4 von %1 bis %2", "\u03C4 from %1 to %2"},
        {K(FallKopf), "Fall %1: ", "Case %1: "},
        {K(BildKeineUeberlappung), "keine \u00DCberlappung", "no overlap"},
        {K(TauUnten), "\u03C4u = ", "\u03C4l = "},
        {K(TauOben), "\u03C4o = ", "\u03C4u = "},

        {K(NichtsGezeichnet), "Noch ist nichts gezeichnet. Wählen Sie ein Beispiel und das Signal, das gefaltet werden soll.",
         "Nothing is drawn yet. Choose an example and the signal to be folded."},
        {K(BeschreibungBeispiel), "Beispiel %1", "Example %1"},
        {K(KeinBeispiel), "Kein Beispiel gewählt, die Diagramme zeigen nur das Raster",
         "No example chosen, the diagrams show only the grid"},
        {K(EigeneSignale), " mit eigenen Signalen e(t) = %1 und g(t) = %2", " with own signals e(t) = %1 and g(t) = %2"},
        {K(KeinSignalGefaltet), ". Noch ist kein Signal gefaltet.", ". No signal is folded yet."},
        {K(DiagrammeLeer),
         ": Diagramm 1 zeigt das Eingangs-Signal e(τ), Diagramm 2 die Einheits-Impuls-Antwort g(τ). "
         "Noch ist kein Signal gefaltet, die Diagramme 3 und 4 sind leer.",
         ": diagram 1 shows the input signal e(τ), diagram 2 the impulse response g(τ). "
         "No signal is folded yet, diagrams 3 and 4 are empty."},
        {K(GefaltetWird), ", gefaltet wird %1, %2.", ", folded: %1, %2."},
        {K(SignalE), "das Eingangs-Signal e(t)", "the input signal e(t)"},
        {K(SignalG), "die Einheits-Impuls-Antwort g(t)", "the impulse response g(t)"},
        {K(Ueberlappen), " Die Signale überlappen von τ = %1 s bis τ = %2 s.", " The signals overlap from τ = %1 s to τ = %2 s."},
        {K(UeberlappenNicht), " Die Signale überlappen nicht.", " The signals do not overlap."},
        {K(Ergebnis), " Ergebnis: ", " Result: "},
        {K(Impuls), " + Impuls %1Vs", " + impulse %1Vs"},

        {K(AnsageEigene),
         "Beispiel Nr. 4 gewählt: eigene Signale. An der Stelle des Textfelds stehen die Eingabefelder %1 und %2.",
         "Example No. 4 chosen: own signals. In place of the text box stand the input fields %1 and %2."},
        {K(AnsageBeispiel), "Beispiel Nr. %1 gewählt. Seine Erklärung steht im Textfeld %2.",
         "Example No. %1 chosen. Its explanation is in the text box %2."},
        {K(AnsageGefaltetErstmals), "Gefaltet wird %1. Der Zeitregler %2 ist jetzt da.",
         "The folded signal is %1. The track bar %2 is now there."},
        {K(AnsageGefaltet), "Gefaltet wird jetzt %1.", "The folded signal is now %1."},
        {K(AnsageDunkel), "Dunkle Farben: schwarzer Hintergrund, e gelb, g türkis, Produkt silbern, a(t) magenta.",
         "Dark colours: black background, e yellow, g turquoise, product silver, a(t) magenta."},
        {K(AnsageHell), "Helle Farben: weißer Hintergrund, e rot, g türkis, Produkt grün, a(t) violett.",
         "Light colours: white background, e red, g turquoise, product green, a(t) violet."},
        {K(AnsageSpielt), "t läuft, der Knopf heißt jetzt %1.", "t is running, the button is now called %1."},
        {K(AnsageAngehalten), "Angehalten, der Knopf heißt jetzt %1.", "Stopped, the button is now called %1."},

        {K(FormelAnStelle), " an Stelle %1", " at position %1"},
        {K(FormelZeichen), "Unerwartetes Zeichen \"%1\"%2", "Unexpected character \"%1\"%2"},
        {K(FormelKlammerZuViel), "Zu viele \")\"%1", "Too many \")\"%1"},
        {K(FormelOperatorFehlt), "Unerwartet \"%1\"%2 (fehlt ein Operator?)", "Unexpected \"%1\"%2 (is an operator missing?)"},
        {K(FormelExponent), "Unerwartet \"%1\"%2 (einen Exponenten aus mehreren Faktoren in Klammern: ^(…))",
         "Unexpected \"%1\"%2 (put an exponent of several factors in brackets: ^(…))"},
        {K(FormelKlammerFehlt), "\")\" fehlt%1", "\")\" missing%1"},
        {K(FormelZahlZuGross), "Zahl zu groß%1", "Number too large%1"},
        {K(FormelEuler), "Unerwartet \"(\"%1: e ist hier die Eulersche Zahl; meinen Sie e^(…) oder exp(…)?",
         "Unexpected \"(\"%1: e is Euler's number here; do you mean e^(…) or exp(…)?"},
        {K(FormelKlammerNachName), "Nach \"%1\" fehlt \"(\"%2", "\"(\" missing after \"%1\"%2"},
        {K(FormelUnbekannt), "Unbekannter Name \"%1\"%2", "Unknown name \"%1\"%2"},
        {K(FormelErwartet), "Unerwartet \"%1\"%2, erwartet: Zahl, t oder \"(\"", "Unexpected \"%1\"%2, expected: a number, t or \"(\""},
        {K(FormelUnvollstaendig), "Die Formel endet unvollständig%1", "The formula ends incomplete%1"},
        {K(FormelImpulsFaktor), "Ein Impuls kann nur addiert oder mit einem Faktor multipliziert werden%1",
         "An impulse can only be added or multiplied by a factor%1"},
        {K(FormelImpulsProdukt), "Das Produkt zweier Impulse ist nicht definiert%1", "The product of two impulses is not defined%1"},
        {K(FormelImpulsLinear), "Das Argument eines Impulses muss linear in t sein, etwa delta(t - 1)%1",
         "The argument of an impulse must be linear in t, e.g. delta(t - 1)%1"},
        {K(FormelLeer), "Die Formel ist leer", "The formula is empty"},
        {K(FormelZuLang), "Die Formel ist länger als %1 Zeichen", "The formula is longer than %1 characters"},
        {K(SignalBei), " bei t = %1 s", " at t = %1 s"},
        {K(SignalUnendlich), "Kein endlicher Wert%1", "No finite value%1"},
        {K(SignalZuGross), "Betrag größer als %1%2", "Magnitude greater than %1%2"},
        {K(SignalVorher), "Das Signal ist%1 nicht 0; vor -5 s muss es 0 sein", "The signal is not 0%1; before -5 s it must be 0"},

        beide(K(OptionBeispiel), "--example must be 0, 1, 2, 3 or 4, not '%1'"),
        beide(K(OptionFaltung), "--fold must be none, e or g, not '%1'"),
        beide(K(OptionPosition), "--position must be a whole number from %1 to %2, not '%3'"),
        beide(K(OptionKeinUtf8), "'%1' is not UTF-8 text; names and values must be UTF-8"),
        beide(K(OptionDoppelt), "--%1 is given more than once; give each option once"),
        beide(K(OptionSprache), "--lang must be de or en, not '%1'"),
        beide(K(AdresseTeil), "\"%1\" (%2)"),
        {K(AdresseKeinUtf8), "die %-Folgen ergeben kein UTF-8", "the %-escapes give no UTF-8"},
        {K(AdresseNameWert), "erwartet wird name=wert", "expected: name=value"},
        {K(AdresseBeispiel), "beispiel ist 0, 1, 2, 3 oder 4", "beispiel is 0, 1, 2, 3 or 4"},
        {K(AdresseGefaltet), "gefaltet ist e oder g", "gefaltet is e or g"},
        {K(AdresseZeit), "t ist eine Zeit in Sekunden, etwa t=2.50 oder t=-1,24", "t is a time in seconds, e.g. t=2.50 or t=-1.24"},
        {K(AdresseDunkel), "dunkel ist 1 oder 0", "dunkel is 1 or 0"},
        {K(AdresseVorhersage), "vorhersage ist 1 oder 0", "vorhersage is 1 or 0"},
        {K(AdresseGrenzen), "grenzen ist 1 oder 0", "grenzen is 1 or 0"},
        {K(AdresseSprache), "sprache ist de oder en", "sprache is de or en"},
        {K(AdresseUnbekannt), "unbekannter Teil; bekannt sind beispiel, e, g, gefaltet, t, dunkel, vorhersage, grenzen, uebung, nr, v und sprache",
         "unknown part; known are beispiel, e, g, gefaltet, t, dunkel, vorhersage, grenzen, uebung, nr, v and sprache"},
        {K(AdresseKopf), "Adresse: ", "Address: "},
        {K(AdresseEinTeil), "1 Teil übergangen: ", "1 part passed over: "},
        {K(AdresseTeile), "%1 Teile übergangen: ", "%1 parts passed over: "},
        {K(AdresseWeitere), "; und %1 weitere", "; and %1 more"},
        {K(AdresseUngelesen), "Nach %1 Zeichen nicht gelesen: %2 Zeichen.", "Not read after %1 characters: %2 characters."},

        beide(K(RenderBeschreibung), "Renders the KIVORA_2 window off-screen after a user's choices and writes it to a file.\nThe actions run in this order: choose the example, choose the folded signal, move the track bar."),
        beide(K(HilfeBild), "Write only the drawing area (x 0..%1, y 0..%2)."),
        beide(K(HilfeMassstab), "Device pixel ratio of the picture: 1, 1.5, 2 or 3."),
        beide(K(HilfeSweep), "Write one picture per track-bar position from %1 to %2 in steps of STEP: numbered files FILE-0001.png, FILE-0002.png, ..., or with a .gif output one animated GIF of the drawing area that loops, each frame shown for STEP x 20 ms (real time)."),
        beide(K(HilfeSpur), "Also write the canvas operations of the last redraw, one per line."),
        beide(K(HilfeDescribe), "Print the picture's description, as a screen reader hears the drawing area, on standard output (a slide's alt text); without --output no picture is written."),
        beide(K(HilfeAusgabe), "Output file; the format follows the extension: .png, .bmp, .svg (the drawing area as vector graphics), or with --sweep .gif. A device or pipe without one (/dev/stdout) gets PNG, or with --sweep a GIF."),
        beide(K(UnerwartetesArgument), "unexpected argument: %1"),
        beide(K(RenderMassstab), "--scale must be 1, 1.5, 2 or 3, not '%1'"),
        beide(K(RenderSweep), "--sweep must be a whole number from 1 to 500, not '%1'"),
        beide(K(RenderDescribeSweep), "--describe tells one picture and cannot go with --sweep"),
        beide(K(RenderAusgabeFehlt), "--output FILE is required (or --describe)"),
        beide(K(RenderDescribeAusgabe), "--describe prints on standard output, which --output names too: %1"),
        beide(K(RenderGifOhneSweep), "a .gif output is an animation of a sweep: give --sweep STEP, or write .png, .bmp or .svg: %1"),
        beide(K(RenderEndung), "the output must end in .png, .bmp or .svg, or with --sweep .gif: %1"),
        beide(K(RenderSvgFehler), "cannot write %1: the SVG export failed"),
        beide(K(RenderZuVieleFarben), "the picture at position %1 has more than 256 colours, more than a GIF holds without loss; write PNG frames instead"),
        beide(K(AusgabeNichtSchreibbar), "cannot write %1: %2"),
        beide(K(AusgabeVerweis), "the link cannot be followed: %1"),
        beide(K(AusgabeDieselbe), "%1 and %2 are the same file"),
        beide(K(AusgabeNichtLesbar), "cannot list %1: %2"),
        beide(K(AusgabeAlteBilder), "%1 is left from an earlier sweep and would stay beside the new frames; remove the old frames or choose another name"),
        beide(K(AusgabePng), "cannot encode the picture as PNG: %1"),
        beide(K(GifFehlerMit), "cannot encode the GIF (%1): %2"),
        beide(K(GifFarbe), "cannot encode the GIF: the colour #%1 is not in its palette"),
        beide(K(GifPalette), "cannot encode the GIF: a palette holds 1 to 256 colours, not %1"),
        beide(K(GifFehler), "cannot encode the GIF: %1"),
        beide(K(GifUnbekannt), "unknown error"),
        beide(K(GifSpeicher), "cannot encode the GIF: out of memory"),
        beide(K(GifGroesse), "cannot encode the GIF: a frame of another size"),
        beide(K(HilfeBeispiel), "Example chosen in the combo box, 1..3, 4 for own signals; 0 types a text that names no example."),
        beide(K(HilfeE), "Formula of the own input signal e(t) in volts (example 4)."),
        beide(K(HilfeG), "Formula of the own impulse response g(t) in 1/s (example 4)."),
        beide(K(HilfeFaltung), "Signal chosen as the folded one."),
        beide(K(HilfePosition), "Track-bar position, the time t in 1/50 s."),
        beide(K(HilfeDunkel), "Switch to the dark colours once after start-up, before the choices."),
        beide(K(HilfeVorhersage), "Turn the prediction on after the colours: diagram 4 hides a(t) until it is checked."),
        beide(K(HilfeGrenzen), "Turn the view of the limits on after the prediction: diagram 3 marks the integration limits, diagram 4 where the case changes, a panel lists the cases."),
        beide(K(HilfeSprache), "Language of the texts: de (German, the default) or en (English)."),
        beide(K(HilfeAlles), "The same as --help."),
        beide(K(ProgrammBeschreibung), "KIVORA_2: the convolution integral, interactively.\nOptions start the window in a state: after start-up it switches the colours, chooses the example, the folded signal and the track-bar position, in this order, as a user would."),
        {K(Uebung), "Übung", "Exercise"},
        {K(Naechste), "Nächste Aufgabe", "Next exercise"},
        {K(NeueSerie), "Neue Serie", "New series"},
        {K(UebungTitel), "Aufgabe %1 von %2, Serie %3", "Exercise %1 of %2, series %3"},
        {K(UebungLink), "Link zur Serie", "Link to the series"},
        {K(UebungSumme), "Serie beendet: %1 von %2 Zahlen richtig.", "Series finished: %1 of %2 numbers right."},
        {K(UebungEinzeln), "Aufgabe %1: %2", "Exercise %1: %2"},
        {K(UebungVorhersageBleibt), "Die Vorhersage bleibt in der Übung an, bis die Aufgabe geprüft ist.", "In an exercise the prediction stays on until the exercise is checked."},
        {K(UebungAus), "Übung beendet.", "Exercise ended."},
        {K(AdresseUebung), "uebung ist eine ganze Zahl von 1 bis %1", "uebung is a whole number from 1 to %1"},
        {K(AdresseNummer), "nr ist 1 bis %1", "nr is 1 to %1"},
        {K(AdresseVersion), "v ist 1 bis %1", "v is 1 to %1"},
        {K(AdresseNurMitUebung), "%1 gilt nur mit uebung", "%1 only with uebung"},
        beide(K(OptionExercise), "--exercise must be a whole number from 1 to %1, not '%2'"),
        beide(K(OptionNumberOhne), "--number needs --exercise"),
        beide(K(OptionNumber), "--number must be 1, 2, 3, 4 or 5, not '%1'"),
        beide(K(OptionKeyOhne), "--key needs --exercise SEED"),
        beide(K(OptionKeyAllein), "--key prints the series' key and writes no picture: leave out --output, --describe and --sweep"),
        beide(K(HilfeExercise), "Open the series of exercises of this seed: five generated pairs to predict."),
        beide(K(HilfeNumber), "The exercise of the series opened, 1..5 (with --exercise)."),
        beide(K(HilfeKey), "With --exercise: print for each exercise of the series its formulas and the true values of the four answers, one line each; no picture."),
        {K(Vorige), "Vorige Aufgabe", "Previous exercise"},
    };
    // Every key has its row, in the order of the enumeration: a lookup is an index.
    if (k.size() != static_cast<std::size_t>(Text::Anzahl))
        throw std::logic_error("the catalogue of texts has " + std::to_string(k.size()) + " rows for "
                               + std::to_string(static_cast<std::size_t>(Text::Anzahl)) + " keys");
    // The count alone would let a doubled row hide a missing one, so each row's key is compared
    // with its position as well. Both checks together give exactly one row per key, at the index
    // equal to the key's value. The message names the row found at the first wrong place: if the
    // rows of `Label4` and `Label6` were swapped, the earlier place would hold `Label6`, and that
    // name is reported.
    for (std::size_t i = 0; i < k.size(); ++i)
        if (static_cast<std::size_t>(k[i].schluessel) != i)
            throw std::logic_error("the catalogue's row " + std::string(k[i].name) + " is out of order");
    // Reached only when both checks have passed, so whoever holds the result may index it by any
    // key below `Text::Anzahl`.
    return k;
}

#undef K

// The single way to the table for all lookups. The first call builds it, later ones return the
// same object. Because it is built on demand and not as a global variable, a request made while
// another source file's globals are being initialised also finds a complete table.
const std::vector<Eintrag>& eintraege()
{
    // A local static is initialised once, even if several threads arrive together; the others
    // wait. If `bauen` throws, the variable counts as not initialised: the exception goes to the
    // caller, and the next call builds and checks again. The vector is const, so its strings do
    // not move or change afterwards, which the references returned by `text` depend on.
    static const std::vector<Eintrag> k = bauen();
    // Returned by reference: a copy would duplicate several hundred strings per lookup, and the
    // reference `text` passes on would point into a temporary that is gone.
    return k;
}

} // namespace

// Reads a language code and reports an unknown one as an empty optional, so the caller decides
// whether that is an error or a reason to keep the present language. `sprache` is not changed
// here. For both languages it is the inverse of the function `kuerzel`: the code that one returns
// is read back as the same language. Inside this function the name `kuerzel` means the parameter,
// not that function.
std::optional<Sprache> spracheAus(std::string_view kuerzel)
{
    // The comparison is exact, byte by byte: "DE", "de-AT" or "de " with a blank does not match
    // and falls through to the end.
    if (kuerzel == "de")
        return Sprache::De;
    // A further language needs a branch here, one in `kuerzel`, a field in `Eintrag` and a choice
    // in `text`; the last two functions would otherwise treat it as German.
    if (kuerzel == "en")
        return Sprache::En;
    // Also the answer for an empty code. There is no fallback to German at this point, so a caller
    // can tell a mistyped code from a chosen "de".
    return std::nullopt;
}

// The two-letter code of a language, in the spelling `spracheAus` accepts. The view points to a
// string literal, so it may be kept without copying.
std::string_view kuerzel(Sprache s)
{
    // Only English is tested for; any other value gives "de", in step with the choice made in
    // `text`.
    return s == Sprache::En ? "en" : "de";
}

// The text of a key in the language given, whatever `sprache` says. The places for values are
// returned unreplaced: asked for `Beispieltext1` this is the finished text, asked for `UrteilKopf`
// it still contains %1 and %2. The reference points into the table and stays valid while the
// program runs, so callers can hold it without a copy.
const std::string& text(Text t, Sprache s)
{
    // The index is the key's numeric value, which `bauen` has proved to be the row's position.
    // `at` checks the range: `Text::Anzahl`, which is a count and has no row, gives
    // `std::out_of_range` instead of a read beyond the end.
    const Eintrag& e = eintraege().at(static_cast<std::size_t>(t));
    // An empty English text is returned as it stands; there is no fallback to the German one.
    return s == Sprache::En ? e.en : e.de;
}

// The same lookup in the language set at this moment. Two calls with one key can return different
// strings if `sprache` was changed between them.
const std::string& text(Text t)
{
    // `sprache` is passed on by value, so the reference returned stays with the language chosen
    // here.
    return text(t, sprache);
}

// Puts values into the text of a key in the current language: %1 stands for the first value, %9
// for the ninth. With `sprache` at German, `UrteilKopf` and the values "3" and "4" give
// "Vorhersage geprüft: 3 von 4 richtig." A place may occur more than once or in another order than
// the values. Surplus values are ignored, and a place without a value vanishes from the result.
// The values are only read during the call, so temporaries may be passed.
std::string fuellen(Text t, std::initializer_list<std::string_view> werte)
{
    // A reference to the table's own string, which is shared by all callers; the result is
    // therefore built separately and the pattern left untouched.
    const std::string& muster = text(t);
    // Values go into this string and the loop reads only the pattern, so what was inserted is not
    // searched again. A value that itself contains "%1", such as a piece of a user's input,
    // appears literally.
    std::string s;
    // Goes byte by byte although the texts are UTF-8. That is sound because all bytes of a
    // multi-byte character are 128 or above, so none of them can be taken for a percent sign or a
    // digit.
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char c = muster[i];
        // The length is tested before the next byte is looked at, so a percent sign at the very
        // end is copied as text. The same holds for one not followed by 1 to 9: "%-" in
        // `AdresseKeinUtf8` and "%0" stay as they are, and no escape is needed for them. Just one
        // digit is read, so "%10" means the first value followed by a "0".
        if (c == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' && muster[i + 1] <= '9') {
            // Places count from 1 and values from 0: for %2 the difference '2' − '1' is 1, the
            // second value. The condition above keeps the digit at '1' or higher, so the result
            // cannot be negative before the conversion.
            const auto n = static_cast<std::size_t>(muster[i + 1] - '1');
            if (n < werte.size())
                s += *(werte.begin() + n);
            // Skips the digit, also when there was no value for it; the loop's own step then moves
            // past it. Without this line the digit would follow the value in the output, "31"
            // instead of "3" for %1 with the value "3".
            ++i;
        } else {
            // Everything that is not a complete place is copied unchanged, line breaks included.
            s += c;
        }
    }
    // A new string that belongs to the caller, unlike the reference `text` returns: it stays as it
    // is after a switch of the language.
    return s;
}

// The key's identifier as written in the enumeration, the same in both languages: for
// `Text::Label1` it is "Label1". It gives a key a readable form, for instance in messages or
// listings, where its number would say little.
std::string_view name(Text t)
{
    // Uses the same checked index as `text`, so the first call may build the table, and
    // `Text::Anzahl` again gives `std::out_of_range`. The view returned points to a literal, not
    // into a temporary.
    return eintraege().at(static_cast<std::size_t>(t)).name;
}

} // namespace kivora::katalog
