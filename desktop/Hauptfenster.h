#pragma once
// The program's one window on the desktop: the Qt widgets of the client area (the
// drawing area on the left, the track bar under it and the column of panels, texts and
// controls on the right), built from the window's description in the core
// (core/fenster/Aufbau.h), around the window's behaviour, which also lives in the core
// (core/fenster/TForm1.h). The window implements the behaviour's port: it shows what
// it is told and reports the user's actions. The picture is drawn onto a retained
// surface (desktop/Flaeche.h) and kept there; a repaint shows it unchanged.

#include "core/fenster/Aufbau.h"
#include "core/fenster/TForm1.h"
#include "desktop/Kombifeld.h"
#include "desktop/Steuerelemente.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <memory>

class QPushButton;
class QSlider;
class QTimer;

namespace kivora::desktop {

class Flaeche;
class Vorhersageansicht;
class Zugaenglichkeit;

class Hauptfenster : public QWidget, private fenster::Fensterport {
public:
    /// The client area and the part of it that the diagrams use, as the core has them.
    static constexpr QSize clientGroesse{fenster::clientflaeche.breite, fenster::clientflaeche.hoehe};
    static constexpr QRect zeichenflaeche{fenster::zeichenflaeche.links, fenster::zeichenflaeche.oben,
                                          fenster::zeichenflaeche.breite, fenster::zeichenflaeche.hoehe};

    /// `pixelverhaeltnis` 0 takes the screen's device pixel ratio for the surface.
    explicit Hauptfenster(QWidget* parent = nullptr, qreal pixelverhaeltnis = 0);
    ~Hauptfenster() override;

    // Controls, in creation order (later ones lie in front where they overlap); each
    // widget's object name is its entry's name in the window's description.
    Bildflaeche* bild;
    QPushButton* B_beenden;
    QPushButton* B_invert;
    QPushButton* B_bmp;
    KlassikPanel* Panel1;
    KlassikPanel* P_wahl;
    KlassikLabel* Label1;
    KlassikComboBox* CB_bsp;
    KlassikRadioGroup* RG_klapp;
    KlassikMemo* M_bsp;
    KlassikPanel* P_text1;
    KlassikLabel* Label2;
    KlassikPanel* Panel2;
    KlassikLabel* Label3;
    KlassikLabel* Label4;
    KlassikPanel* PTB;
    QSlider* TB_zeit;
    /// Plays t in real time: a checkable button with an icon, named for assistive
    /// technology by what it does ("Abspielen", "Anhalten" while playing).
    QPushButton* B_abspielen;
    KlassikPanel* Panel3;
    KlassikLabel* Label6;

    /// The window's behaviour: its handlers, its canvas, the controls' state.
    fenster::TForm1 Form;

    /// Runs one of the behaviour's handlers as the window does for an event.
    void ausfuehren(void (fenster::TForm1::*handler)()) { Form.ausfuehren(handler); }

    /// The first display of the window (its first paint event calls it too).
    void ersteDarstellung() { Form.ersteDarstellung(); }

    /// What the client area shows, controls included, at device pixel ratio `dpr`.
    QImage clientBild(qreal dpr = 1);

    /// Gives the surface another device pixel ratio (the window moved to a screen of
    /// another scale) and draws the picture anew at it.
    void pixelverhaeltnisAnpassen(qreal dpr);

    /// A copy of the retained surface: what the drawing area shows.
    QImage flaeche() const;

    void spurAufzeichnen(canvas::Aufzeichnung* a) { Form.spurAufzeichnen(a); }
    int neuzeichnungen() const { return Form.neuzeichnungen(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The port.
    fenster::Groesse bildschirmgroesse() const override;
    void fenstergroesseSetzen(fenster::Groesse aussen) override;
    void fensterpositionSetzen(fenster::Punkt linksOben) override;
    void fensterfarbeSetzen(const basis::TColor& farbe) override;
    void titelSetzen(const std::string& titel) override;
    void fensterschriftSetzen(const canvas::TFont& schrift) override;
    void zeigen() override;
    void schliessen() override;
    void bildZeigen(bool sofort) override;
    void knopfSetzen(const std::string& knopf, const std::string& text, const fenster::Rechteck& lage) override;
    void lageSetzen(const std::string& name, const fenster::Rechteck& lage) override;
    void beispielSetzen(int itemIndex) override;
    void memoSetzen(const std::vector<std::string>& zeilen, bool nurLesen) override;
    void zeitreglerSetzen(int position, bool sichtbar) override;
    void radioFarbenSetzen(const basis::TColor& hintergrund, const basis::TColor& text) override;
    void abspielknopfSetzen(const std::string& name, bool spielt, bool sichtbar) override;
    void taktSetzen(bool an) override;
    void fokusSetzen(const std::string& name) override;
    std::string fokussiert() const override;
    void beschreibungGeaendert() override;
    void vorhersageSetzen(const fenster::Vorhersageform& form) override;
    void grenzenSetzen(const fenster::Grenzenanzeige& anzeige) override;
    void uebungSetzen(const fenster::Uebungsanzeige& anzeige) override;
    void eigeneZeigen(bool sichtbar, bool memoSichtbar) override;
    void formelSetzen(int feld, const std::string& text) override;
    void formelfehlerSetzen(int feld, const std::string& text) override;
    void dialog(const fenster::DialogAnfrage& anfrage, std::function<void(fenster::Dialogknopf)> antwort) override;
    void mauszeigerSetzen(fenster::Mauszeiger zeiger) override;
    fenster::Ablage ablage() const override { return fenster::Ablage::Verzeichnis; }
    bool namensbelegt(const std::string& name) override;
    fenster::Aufnahme aufnahme() override;
    void dateiSchreiben(const std::string& name, const std::vector<std::uint8_t>& daten) override;

    /// Every control of the window's description, except the play button (the widget
    /// factory, desktop/Steuerelementfabrik.h), wired to the behaviour where they report
    /// to it.
    void controlsAnlegen();
    /// The play button in the right end of the track bar's panel, where the window's
    /// description puts it, after the track bar in the tab order; its keys and its clock.
    void abspielknopfAnlegen();
    /// The focus order of the description, over the controls that exist.
    void tabfolgeSetzen();
    void tastenBinden();
    /// The widget of the description's entry `name`; nullptr where none was made.
    QWidget* steuerelement(const std::string& name) const;

    std::unique_ptr<Flaeche> flaeche_; ///< the retained surface, bound to `Form.Canvas`
    std::unique_ptr<Zugaenglichkeit> zugang_; ///< gone before the controls
    std::unique_ptr<Vorhersageansicht> vorhersage_; ///< the prediction's controls wired to the behaviour
    QTimer* abspieltakt_ = nullptr; ///< ticks while t plays
    QElapsedTimer uhr_;             ///< the ticks' monotonic time
};

} // namespace kivora::desktop
