/*
 * Defines the German texts that TForm1 puts into its labels, title bar, dialogs and memo. The
 * include is needed for more than types: the extern declarations in the header give these
 * constants external linkage, which a namespace-scope const lacks by default. They are built
 * during static initialisation, so initialisers of globals in other source files must not rely on
 * them.
 */
#include "Texte.h"

namespace kivora::app {

// Texts of the window, exactly as the program shows them: runs of spaces are part
// of the layout (a run that reaches a label's right edge starts a new line).

const QString Label2Text = QStringLiteral("Das Ergebnis des Faltungs-Integrals a ( t )  ist unabhängig davon, welches der beiden Signale      e ( t )  oder g ( t )  umgeklappt (\"gefaltet\") und verschoben wird.")
    + QString(139, QLatin1Char(' '))
    + QStringLiteral("2. Wählen Sie, welches Signal \"gefaltet\" werden soll .");

// The line breaks come from the runs of spaces together with the label's width and font, so a
// change to the wording, to the 329-pixel width or to the font moves them.
const QString Label3Text = QStringLiteral("Die Zeitfunktion a ( t ) am Ausgang eines linearen Systems erhält man durch die Auswertung des  FALTUNGS-INTEGRALS, bei dem die beiden Signale         a) das Eingangs-Signal e ( t )  sowie                                        b) die  Einheits-Impuls-Antwort ( EIA)   g ( t )                      wie im Bild links zu sehen miteinander verknüpft werden.   a ( t ) = e ( t ) * g ( t )        [ * -> Faltungs-Operator]");

// Only a single space separates the two formulas, so the place where the second one begins depends
// on the label's width.
const QString Label4Text = QStringLiteral("a ( t ) = Integral { g ( tau ) · e ( t - tau ) } dtau; für tau = 0 ... t a ( t ) = Integral { e ( tau ) · g ( t - tau ) } dtau; für tau = 0 ... t");

// Step 3 of the instructions: step 1 is in Label1 and step 2 ends Label2Text, so the numbering
// runs across three labels.
const QString Label6Text = QStringLiteral("3. Variieren Sie die Zeit  t  durch Anklicken und Verschieben des Trackbars unter den Bildern.        ");

const QString Fenstertitel = QStringLiteral("    PROGRAMM    KIVORA_2     ") + QStringLiteral("Lehrprogramm Signale und Systeme")
    + QStringLiteral("   Version 02.01   Stand 06.09.15");

// The dialog texts separate lines with a carriage return alone; two in a row leave an empty line.
// The size named here repeats the limits tested in formcreate, so the two change together.
const QString Bildschirmhinweis = QStringLiteral("Für den optimalen Betrieb des Programms  KIVORA_2") + QLatin1Char('\r')
    + QStringLiteral("ist die folgende Eistellung für die Anzeige erforderlich:") + QStringLiteral("\r\r")
    + QStringLiteral("  +  Minimalauflösung   1024 pixel * 768 pixel ") + QStringLiteral("\r\r");

const QString Speicherfrage = QStringLiteral("Möchten Sie die aktuelle Bildschirm- Anzeige") + QStringLiteral("\r\r")
    + QStringLiteral("  wirklich als  BITMAP- DATEI  abspeichern ?") + QStringLiteral("\r\r")
    + QStringLiteral("  [ Dateigröße je nach Display ca. 3-10 MB ] ") + QStringLiteral("\r\r");

// The range 01 to 99 mirrors the loop in BildSpeichern.
const QString KeineNummerFrei = QStringLiteral("     Keine freie Nummner für  BITMAP- DATEI  vorhanden.") + QLatin1Char('\r')
    + QStringLiteral("      Alle Nummern von 01 mit 99 sind bereits belegt.") + QStringLiteral("\r\r")
    + QStringLiteral(" Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.") + QStringLiteral("\r\r")
    + QStringLiteral("    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");

// Receives the bare file name, so the report ends with, for example, ">>KIVORA_201.BMP<<
// abgespeichert."
QString Speicherbericht(const QString& dateiname)
{
    return QStringLiteral("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit KIVORA_2") + QStringLiteral("\r\r")
        + QStringLiteral("als Datei  >>") + dateiname + QStringLiteral("<<  abgespeichert.");
}

// CB_bspChange adds each entry as one memo line, an empty string making a blank one. It also
// switches the scroll bars off, so the text should fit the memo's area. The 5 V at the end is the
// constant product 1/s integrated over 5 s, the right end of the track bar.
const QStringList Beispieltext1 = {
    QStringLiteral("Text zum Beispiel Nr. 1:"),
    QString(),
    QStringLiteral("Am Eingang wirkt hier ein Spannungssprung der Höhe 1V,"),
    QStringLiteral("ein sogenannter Einheits-Spannungssprung."),
    QString(),
    QStringLiteral("Betrachtet wird ein kausales, integrierendes System,"),
    QStringLiteral("dessen EIA eine Einheits-Sprung-Funktion ist."),
    QString(),
    QStringLiteral("Da e ( t ) und  g ( t ) die konstanten Werte 1 haben, erhält"),
    QStringLiteral("man als Produkt beider Werte unter dem Integral bei "),
    QStringLiteral("\"Überlappung\" den konstanten Wert 1/s (sonst Wert 0/s)"),
    QStringLiteral("und a ( t ) wächst linear mit der Steigung 1V / s"),
    QStringLiteral("von a ( t = 0s) = 0V  bis zum Wert  a ( t = 5s ) = 5V an."),
};

// Shown with the track bar moved to −2 s. The products are piecewise constant here, so the
// integral is linear between the marked points.
const QStringList Beispieltext2 = {
    QStringLiteral("Text zum Beispiel Nr. 2:"),
    QString(),
    QStringLiteral("Am Eingang liegt eine bipolare, treppenförmige Spannung."),
    QString(),
    QStringLiteral("Sie wirkt auf ein kausales System mit einer bipolaren,"),
    QStringLiteral("stufenförmigen Einheits-Impuls-Antwort g ( t )."),
    QString(),
    QStringLiteral("Das Bild  a ( t )  zeigt als Punkte die Werte an den Stellen,"),
    QStringLiteral("an denen Sprünge in beiden Signalen auftreten."),
    QStringLiteral("Da beide Signale bereichsweise wie im Bsp. Nr 1 konstant"),
    QStringLiteral("sind, verändert sich  a ( t ) zwischen diesen Zeitpunkten"),
    QStringLiteral("linear und der gesamte Verlauf ergibt deshalb einen Polygonzug."),
};

const QStringList Beispieltext3 = {
    QStringLiteral("Text zum Beispiel Nr. 3:"),
    QString(),
    QStringLiteral("Am Eingang liegt hier ein unipolarer Spannungs-Impuls"),
    QStringLiteral("der Höhe 5V und einer Dauer von 2,5s."),
    QString(),
    QStringLiteral("Er wirkt auf ein kausales System mit PT1-Verhalten,"),
    QStringLiteral("(Kp=3; Zeitkonst. T=1s) mit der EIA g ( t ) = 3/s · exp( - t / 1s)."),
    QString(),
    QStringLiteral("Für 0 <= t <= 2.5s erhält man bei \"Überlappung\" unter dem"),
    QStringLiteral("Integral 15V·exp( - t / 1s) , a ( t ) wächst exponentiell mit T"),
    QStringLiteral("und erreicht bei t = 2,5s als Maximum a ( t = 2,5s ) = 13,77V."),
    QStringLiteral("Für t > 2.5s nimmt a ( t ) exponentiell mit der Zeitkonst. T ab"),
    QStringLiteral("und nähert sich asymptotisch dem Wert 0V an."),
};

} // namespace kivora::app
