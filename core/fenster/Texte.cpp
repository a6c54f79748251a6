#include "core/fenster/Texte.h"

#include "core/basis/Zahlenformat.h"

namespace kivora::fenster {

// Texts of the window, exactly as the program shows them: runs of spaces are part
// of the layout (a run that reaches a label's right edge starts a new line).

const std::string Label1Text = "1. Wählen Sie ein Beispiel aus";

const std::string Label2Text = std::string("Das Ergebnis des Faltungs-Integrals a ( t )  ist unabhängig davon, welches der beiden Signale      e ( t )  oder g ( t )  umgeklappt (\"gefaltet\") und verschoben wird.")
    + std::string(139, ' ')
    + std::string("2. Wählen Sie, welches Signal \"gefaltet\" werden soll .");

const std::string Label3Text = std::string("Die Zeitfunktion a ( t ) am Ausgang eines linearen Systems erhält man durch die Auswertung des  FALTUNGS-INTEGRALS, bei dem die beiden Signale         a) das Eingangs-Signal e ( t )  sowie                                        b) die  Einheits-Impuls-Antwort ( EIA)   g ( t )                      wie im Bild links zu sehen miteinander verknüpft werden.   a ( t ) = e ( t ) * g ( t )        [ * -> Faltungs-Operator]");

const std::string Label4Text = std::string("a ( t ) = Integral { g ( tau ) · e ( t - tau ) } dtau; für tau = 0 ... t a ( t ) = Integral { e ( tau ) · g ( t - tau ) } dtau; für tau = 0 ... t");

const std::string Label6Text = std::string("3. Variieren Sie die Zeit  t  durch Anklicken und Verschieben des Trackbars unter den Bildern.        ");

const std::string Fenstertitel = std::string("    PROGRAMM    KIVORA_2     ") + std::string("Lehrprogramm Signale und Systeme")
    + std::string("   Version 02.01   Stand 06.09.15");

const std::vector<std::string> Beispieleintraege = {" Nr. 1", " Nr. 2", " Nr. 3", " Nr. 4"};

const std::string EigeneBeschriftungE = "e ( t ) =";
const std::string EigeneBeschriftungG = "g ( t ) =";
const std::string EigeneHilfe = "Formeln in t (s), e in V, g in 1/s: 0,5 oder 0.5, 1e-3; + - * / ^ und Klammern; "
                                "2t = 2*t; e = 2,718…, e^-t = e^(-t), -t^2 = -(t^2); eps(x) = ε(x), rect(x), tri(x), "
                                "delta(x) = δ(x), exp, sin, cos, sqrt, abs, pi. Vor -5 s null; an einem Sprung zählt "
                                "die Mitte (ε(0) = ½), auch unter δ.";

const std::vector<std::string> Klappeintraege = {"das Eingangs-Signal e ( t )", "die Einheits-Impuls-Antwort EIA  g ( t )"};

const std::string Bildlegende = "Vier Diagramme übereinander: 1 das Eingangs-Signal e, 2 die Einheits-Impuls-Antwort g, "
                                "3 das Produkt unter dem Faltungs-Integral, 4 das Ergebnis a(t) bis zur Zeit t.";

const std::string Bildschirmhinweis = std::string("Für den optimalen Betrieb des Programms  KIVORA_2") + "\r"
    + std::string("ist die folgende Eistellung für die Anzeige erforderlich:") + std::string("\r\r")
    + std::string("  +  Minimalauflösung   1024 pixel * 768 pixel ") + std::string("\r\r");

const std::string Speicherfrage = std::string("Möchten Sie die aktuelle Bildschirm- Anzeige") + std::string("\r\r")
    + std::string("  wirklich als  BITMAP- DATEI  abspeichern ?") + std::string("\r\r")
    + std::string("  [ Dateigröße je nach Display ca. 3-10 MB ] ") + std::string("\r\r");

const std::string KeineNummerFrei = std::string("     Keine freie Nummner für  BITMAP- DATEI  vorhanden.") + "\r"
    + std::string("      Alle Nummern von 01 mit 99 sind bereits belegt.") + std::string("\r\r")
    + std::string(" Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.") + std::string("\r\r")
    + std::string("    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");

std::string Speicherbericht(const std::string& dateiname)
{
    return std::string("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit KIVORA_2") + std::string("\r\r")
        + std::string("als Datei  >>") + dateiname + std::string("<<  abgespeichert.");
}

const std::vector<std::string> Beispieltext1 = {
    std::string("Text zum Beispiel Nr. 1:"),
    std::string(),
    std::string("Am Eingang wirkt hier ein Spannungssprung der Höhe 1V,"),
    std::string("ein sogenannter Einheits-Spannungssprung."),
    std::string(),
    std::string("Betrachtet wird ein kausales, integrierendes System,"),
    std::string("dessen EIA eine Einheits-Sprung-Funktion ist."),
    std::string(),
    std::string("Da e ( t ) und  g ( t ) die konstanten Werte 1 haben, erhält"),
    std::string("man als Produkt beider Werte unter dem Integral bei "),
    std::string("\"Überlappung\" den konstanten Wert 1/s (sonst Wert 0/s)"),
    std::string("und a ( t ) wächst linear mit der Steigung 1V / s"),
    std::string("von a ( t = 0s) = 0V  bis zum Wert  a ( t = 5s ) = 5V an."),
};

const std::vector<std::string> Beispieltext2 = {
    std::string("Text zum Beispiel Nr. 2:"),
    std::string(),
    std::string("Am Eingang liegt eine bipolare, treppenförmige Spannung."),
    std::string(),
    std::string("Sie wirkt auf ein kausales System mit einer bipolaren,"),
    std::string("stufenförmigen Einheits-Impuls-Antwort g ( t )."),
    std::string(),
    std::string("Das Bild  a ( t )  zeigt als Punkte die Werte an den Stellen,"),
    std::string("an denen Sprünge in beiden Signalen auftreten."),
    std::string("Da beide Signale bereichsweise wie im Bsp. Nr 1 konstant"),
    std::string("sind, verändert sich  a ( t ) zwischen diesen Zeitpunkten"),
    std::string("linear und der gesamte Verlauf ergibt deshalb einen Polygonzug."),
};

const std::vector<std::string> Beispieltext3 = {
    std::string("Text zum Beispiel Nr. 3:"),
    std::string(),
    std::string("Am Eingang liegt hier ein unipolarer Spannungs-Impuls"),
    std::string("der Höhe 5V und einer Dauer von 2,5s."),
    std::string(),
    std::string("Er wirkt auf ein kausales System mit PT1-Verhalten,"),
    std::string("(Kp=3; Zeitkonst. T=1s) mit der EIA g ( t ) = 3/s · exp( - t / 1s)."),
    std::string(),
    std::string("Für 0 <= t <= 2.5s erhält man bei \"Überlappung\" unter dem"),
    std::string("Integral 15V·exp( - t / 1s) , a ( t ) wächst exponentiell mit T"),
    std::string("und erreicht bei t = 2,5s als Maximum a ( t = 2,5s ) = 13,77V."),
    std::string("Für t > 2.5s nimmt a ( t ) exponentiell mit der Zeitkonst. T ab"),
    std::string("und nähert sich asymptotisch dem Wert 0V an."),
};

std::string DateiNichtErstellbar(const std::string& pfad, const std::string& grund)
{
    return "Datei \"" + pfad + "\" kann nicht erstellt werden. " + grund;
}

std::string DateiNichtPruefbar(const std::string& pfad, const std::string& grund)
{
    return "Datei \"" + pfad + "\" kann nicht geprüft werden. " + grund;
}

std::string Schriftenhinweis(const std::vector<std::string>& fehlend)
{
    std::string namen;
    for (std::size_t i = 0; i < fehlend.size(); ++i)
        namen += (i == 0 ? "" : " und ") + ("„" + fehlend[i] + "“");
    return (fehlend.size() == 1 ? "Die Schriftart " + namen + " ist" : "Die Schriftarten " + namen + " sind")
        + " nicht installiert; Texte erscheinen in einer Ersatzschrift oder als Kästchen. "
          "Installieren Sie das Paket fonts-liberation2 (apt-get install fonts-liberation2)";
}

std::string EmpfaengerFehlt(const std::string& namen)
{
    return "Dem Empfänger der Seite fehlt " + namen;
}

std::string Downloadbericht(const std::string& dateiname)
{
    return "Die aktuelle Bildschirm- Anzeige wurde als Datei  >>" + dateiname + "<<  heruntergeladen.";
}

// ---------------------------------------------------------------------------------------
// Predict, then check.

const std::string VorhersageText = "Vorhersage";

const std::string VorhersageAnleitung
    = "Sagen Sie a(t) für -5 s bis 5 s voraus, bevor es gezeigt wird. Komma oder Punkt, dann \"Prüfen\".";

const std::array<std::string, plot::fragenzahl> Vorhersagefragen
    = {"Beginn", "Extremwert", "Zeitpunkt des Extremwerts", "Ende"};

const std::array<std::string, plot::fragenzahl> Vorhersagebeschriftungen
    = {"Beginn in s", "Extremwert in V", "Zeitpunkt des Extremwerts in s", "Ende a(5 s) in V"};

const std::array<std::string, plot::fragenzahl> Vorhersagehilfen = {
    "die Zeit t in s, ab der a(t) nicht mehr null ist; leer oder keiner, wenn a(t) überall null ist",
    "der Wert von a(t) mit dem größten Betrag, mit Vorzeichen, in V für -5 s bis 5 s",
    "die Zeit t in s, zu der a(t) seinen Extremwert zuerst erreicht",
    "der Wert a(5 s) in V",
};

const std::string PruefenText = "Prüfen";

const std::string ErstWaehlenText = "Wählen Sie zuerst ein Beispiel und das gefaltete Signal.";

std::string Feldfehler(plot::Eingabe eingabe)
{
    switch (eingabe) {
    case plot::Eingabe::KeineZahl: return "Keine Zahl: bitte etwa 2,5 oder -1 eingeben.";
    case plot::Eingabe::ZeitAusserhalb: return "Die Zeit muss zwischen -5 s und 5 s liegen.";
    case plot::Eingabe::Leer:
    case plot::Eingabe::Zahl:
    case plot::Eingabe::Keiner: break;
    }
    return {};
}

std::string Vorhersageurteil(const std::array<plot::Bewertung, plot::fragenzahl>& bewertungen)
{
    int richtig = 0;
    for (const plot::Bewertung& b : bewertungen)
        richtig += b.richtig ? 1 : 0;
    std::string urteil = "Vorhersage geprüft: " + std::to_string(richtig) + " von " + std::to_string(bewertungen.size())
        + " richtig.";
    for (const plot::Bewertung& b : bewertungen) {
        const std::size_t k = static_cast<std::size_t>(b.frage);
        const auto zahl = [](basis::Extended v, plot::Frage f) {
            return basis::format2f(v) + (plot::istZeit(f) ? " s" : " V");
        };
        const plot::Bewertung& zeitpunkt = bewertungen[static_cast<std::size_t>(plot::Frage::Zeitpunkt)];
        std::string wahr = b.wahr ? zahl(*b.wahr, b.frage) : std::string("keiner, a(t) ist überall null");
        if (b.frage == plot::Frage::Extremwert && zeitpunkt.wahr)
            wahr += " bei t = " + zahl(*zeitpunkt.wahr, plot::Frage::Zeitpunkt);
        std::string zeile = Vorhersagefragen[k];
        switch (b.antwort.art) {
        case plot::Eingabe::Leer:
            zeile += b.richtig ? " leer: richtig (" + wahr + ")" : ": nicht beantwortet, richtig wäre " + wahr;
            break;
        case plot::Eingabe::Keiner:
            zeile += " keiner" + (b.richtig ? ": richtig (" + wahr + ")" : ", richtig wäre " + wahr);
            break;
        case plot::Eingabe::KeineZahl:
        case plot::Eingabe::ZeitAusserhalb: zeile += ": keine gültige Eingabe, richtig wäre " + wahr; break;
        case plot::Eingabe::Zahl:
            zeile += " " + zahl(b.antwort.wert, b.frage) + (b.richtig ? ": richtig (" + wahr + ")" : ", richtig wäre " + wahr);
            break;
        }
        urteil += "\n" + zeile + ".";
    }
    return urteil;
}

std::string VorhersageAnAnsage()
{
    std::string felder;
    for (std::size_t k = 0; k < Vorhersagefragen.size(); ++k)
        felder += (k == 0 ? "" : k + 1 == Vorhersagefragen.size() ? " und " : ", ") + Vorhersagefragen[k];
    return VorhersageText + " an: a(t) ist verdeckt. Nach dem Knopf " + UebungText + " folgen die Felder " + felder
        + ", dann der Knopf " + PruefenText + ".";
}

const std::string VorhersageAusAnsage = VorhersageText + " aus: a(t) wird wieder gezeigt.";

// ---------------------------------------------------------------------------------------
// The view of the limits.

const std::string GrenzenText = "Grenzen";
std::string GrenzenTitel(std::size_t fall)
{
    return "Grenzen und Fälle: Fall " + std::to_string(fall);
}

std::string GrenzenIntegral(bool eGefaltet, const std::string& unten, const std::string& oben)
{
    const std::string integrand = eGefaltet ? "g(\u03C4)\u00B7e(t \u2212 \u03C4)" : "e(\u03C4)\u00B7g(t \u2212 \u03C4)";
    return "a(t) = \u222B " + integrand + " d\u03C4, \u03C4 von " + unten + " bis " + oben;
}

const std::string GrenzenKeineUeberlappung = "keine \u00DCberlappung: a(t) = 0";
const std::string GrenzenNumerisch = "a(t) numerisch";

std::string GrenzenAnAnsage(const std::string& fall)
{
    return GrenzenText + " an: " + (fall.empty() ? "Noch ist kein Signal gefaltet" : fall) + ".";
}

const std::string GrenzenAusAnsage = GrenzenText + " aus.";

} // namespace kivora::fenster

namespace kivora::fenster {

const std::string UebungText = "Übung";
const std::string NaechsteText = "Nächste Aufgabe";
const std::string NeueSerieText = "Neue Serie";

std::string UebungTitel(int nr, int zahl, std::uint32_t same)
{
    return "Aufgabe " + std::to_string(nr) + " von " + std::to_string(zahl) + ", Serie " + std::to_string(same);
}

std::string UebungFormeln(const std::string& e, const std::string& g)
{
    return "e(t) = " + e + "\ng(t) = " + g;
}

const std::string UebungLinkText = "Link zur Serie";

std::string UebungZusammenfassung(const std::vector<int>& richtig, int fragen)
{
    int alle = 0;
    std::string einzeln;
    for (std::size_t k = 0; k < richtig.size(); ++k) {
        alle += richtig[k];
        einzeln += (k == 0 ? "" : ", ") + std::string("Aufgabe ") + std::to_string(k + 1) + ": "
                   + std::to_string(richtig[k]);
    }
    const int moeglich = fragen * static_cast<int>(richtig.size());
    return "Serie beendet: " + std::to_string(alle) + " von " + std::to_string(moeglich) + " Zahlen richtig.\n"
        + einzeln + ".";
}

const std::string UebungVorhersageBleibt
    = "Die Vorhersage bleibt in der Übung an, bis die Aufgabe geprüft ist.";
const std::string UebungAusAnsage = "Übung beendet.";

} // namespace kivora::fenster
