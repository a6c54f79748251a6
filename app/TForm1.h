#pragma once
// The program's one window: the drawing area on the left (x < 630, y < 710), the track
// bar under it and the column of panels, texts and controls on the right. The picture
// is drawn onto a retained surface of the window and kept there; a repaint shows it
// unchanged.

#include "Canvas.h"
#include "Neuzeichnen.h"
#include "Steuerelemente.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QPushButton;
class QSlider;

namespace kivora::app {

class Zugaenglichkeit;

using platform::KlassikComboBox;
using platform::KlassikLabel;
using platform::KlassikMemo;
using platform::KlassikPanel;
using platform::KlassikRadioGroup;

class TForm1 : public QWidget {
public:
    /// Client area of the 1024 × 768 window with its classic frame.
    static constexpr QSize clientGroesse{1018, 740};
    /// The part of the client area that the diagrams use.
    static constexpr QRect zeichenflaeche{0, 0, 630, 710};

    /// `pixelverhaeltnis` 0 takes the screen's device pixel ratio for the surface.
    explicit TForm1(QWidget* parent = nullptr, qreal pixelverhaeltnis = 0);
    ~TForm1() override;

    // Controls, in creation order (later ones lie in front where they overlap).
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
    KlassikPanel* Panel3;
    KlassikLabel* Label6;

    /// The window's canvas; its state lasts from one redraw to the next.
    platform::Canvas Canvas;

    // Handlers.
    void formcreate();
    void FormPaint();
    void B_beendenClick();
    void CB_bspChange();
    void RG_klappClick();
    void TB_zeit_change();
    void B_invertClick();
    void B_bmpClick();
    /// Saves what the client area shows as the lowest free KIVORA_201.BMP … KIVORA_299.BMP
    /// in the working directory, after confirmation.
    void BildSpeichern();

    /// Runs `handler` as an event handler: a run-time error ends it with the default
    /// error report; afterwards the surface is shown.
    void ausfuehren(void (TForm1::*handler)());

    /// The first display of the window: its first repaint covers what start-up drew
    /// with the background. Runs once; the first paint event calls it too.
    void ersteDarstellung();

    /// What the client area shows, controls included, at device pixel ratio `dpr`.
    QImage clientBild(qreal dpr = 1);

    /// Gives the surface another device pixel ratio (the window moved to a screen of
    /// another scale) and draws the picture anew at it.
    void pixelverhaeltnisAnpassen(qreal dpr);

    /// The retained surface: what the drawing area shows.
    const QImage& flaeche() const { return flaeche_; }

    /// Records the operations of each redraw into `a` (cleared at the start of each),
    /// or stops recording with nullptr.
    void spurAufzeichnen(platform::Aufzeichnung* a) { spur_ = a; }
    /// Number of redraws since the window was created.
    int neuzeichnungen() const { return neuzeichnungen_; }
    /// A redraw since the first display: the drawing area shows a picture.
    bool bildGezeichnet() const { return nachStartGezeichnet_; }

    /// The track bar's position as set from code: raises its change event when the
    /// position differs, and passes on an error of that nested handler.
    void TB_zeit_PositionSetzen(int position);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    class Regler : public plot::Zeitregler {
    public:
        explicit Regler(TForm1& f) : f_(f) {}
        int Position() const override;
        void sichtbarSetzen(bool sichtbar) override;

    private:
        TForm1& f_;
    };

    void Neuzeichnen();
    void controlsAnlegen();
    void fensterfarbeSetzen();
    void SchriftSetzen(platform::TFont& font, const QString& name, platform::TFontPitch pitch,
                       const platform::TColor& farbe, int hoehe);
    void fensterschriftAnwenden();
    void schriftenSetzenUndZeigen();

    QImage flaeche_;
    Regler regler_{*this};
    platform::TFont fensterschrift_;
    platform::Aufzeichnung* spur_ = nullptr;
    int neuzeichnungen_ = 0;
    bool erstmalsGezeigt_ = false;
    bool nachStartGezeichnet_ = false; ///< a redraw since the first display
    std::unique_ptr<Zugaenglichkeit> zugang_; ///< last: gone before the controls
};

} // namespace kivora::app
