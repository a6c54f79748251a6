/*
 * Builds the window and turns clicks, keys and track bar moves into handler calls that go through
 * ausfuehren. Handlers such as CB_bspChange change the shared plot state (bsp_nr, klapp_e,
 * klapp_g, zeit_pos, the colours) and then call Neuzeichnen, which has the plot code draw through
 * Canvas onto flaeche_. paintEvent only copies that image to the screen, so a repaint computes
 * nothing. Canvas keeps a pointer to flaeche_ and must be bound again whenever the image is
 * replaced.
 */
#include "TForm1.h"

#include "Behandler.h"
#include "Bildschirm.h"
#include "Dateien.h"
#include "Dialoge.h"
#include "Laufzeitfehler.h"
#include "Texte.h"
#include "Zugaenglichkeit.h"
#include "Zustand.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWindow>

namespace kivora::app {

using namespace platform;
using namespace plot;

// Reads the track bar itself, not zeit_pos, so the plot code sees the position the control has
// now.
int TForm1::Regler::Position() const
{
    return f_.TB_zeit->value();
}

void TForm1::Regler::sichtbarSetzen(bool sichtbar)
{
    f_.TB_zeit->setVisible(sichtbar);
}

// The order matters: the surface is bound before anything draws, the controls exist before they
// are connected, and formcreate comes last because its redraws use the connections, the canvas and
// zugang_.
TForm1::TForm1(QWidget* parent, qreal pixelverhaeltnis) : QWidget(parent)
{
    schriftenEinrichten();
    const qreal dpr = pixelverhaeltnis > 0 ? pixelverhaeltnis : devicePixelRatioF();
    // The image is sized in device pixels, while drawing keeps logical coordinates: a ratio of 1.5
    // gives 1527 × 1110 pixels for the 1018 × 740 client area.
    flaeche_ = QImage(clientGroesse * dpr, QImage::Format_RGB32);
    flaeche_.setDevicePixelRatio(dpr);
    // A new QImage has undefined pixels until it is filled.
    flaeche_.fill(farbe_hintergrund);
    Canvas.binden(&flaeche_);

    controlsAnlegen();
    // Neuzeichnen uses zugang_ without a null check, so it has to exist before the first redraw.
    zugang_ = std::make_unique<Zugaenglichkeit>(*this);
    connect(B_beenden, &QPushButton::clicked, this, [this] { ausfuehren(&TForm1::B_beendenClick); });
    connect(CB_bsp, &KlassikComboBox::geaendert, this, [this] { ausfuehren(&TForm1::CB_bspChange); });
    connect(RG_klapp, &KlassikRadioGroup::geklickt, this, [this] { ausfuehren(&TForm1::RG_klappClick); });
    connect(TB_zeit, &QSlider::valueChanged, this, [this] { ausfuehren(&TForm1::TB_zeit_change); });
    connect(B_invert, &QPushButton::clicked, this, [this] { ausfuehren(&TForm1::B_invertClick); });
    connect(B_bmp, &QPushButton::clicked, this, [this] { ausfuehren(&TForm1::B_bmpClick); });
    // The two buttons stay hidden; the keys reach their handlers.
    auto* speichern = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(speichern, &QShortcut::activated, this, [this] { ausfuehren(&TForm1::B_bmpClick); });
    auto* invertieren = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
    connect(invertieren, &QShortcut::activated, this, [this] { ausfuehren(&TForm1::B_invertClick); });

    ausfuehren(&TForm1::formcreate);
}

TForm1::~TForm1()
{
    // Members are destroyed in reverse order of declaration, so flaeche_ goes before Canvas.
    // Unbinding here keeps the canvas from holding a pointer to an image that is gone.
    Canvas.binden(nullptr);
}

// Runs before any signal is connected, so setting values here starts no handler.
void TForm1::controlsAnlegen()
{
    // The stored layout; formcreate then moves and resizes some of it.
    resize(1015, 760);
    move(192, 107);
    setFont(standardSchrift());

    B_beenden = new QPushButton(QStringLiteral("Beenden"), this);
    B_beenden->setGeometry(643, 689, 373, 41);
    B_invert = new QPushButton(QStringLiteral("Anzeige invertieren"), this);
    B_invert->setGeometry(847, 672, 160, 25);
    B_invert->hide();
    B_bmp = new QPushButton(QStringLiteral("Bildschirm-Anzeige  als  BITMAP- DATEI  speichern"), this);
    B_bmp->setGeometry(647, 641, 360, 25);
    B_bmp->hide();
    for (QPushButton* b : {B_beenden, B_invert, B_bmp}) {
        b->setFont(standardSchrift());
        b->setAutoDefault(true); // Enter clicks the button that has the focus
    }

    Panel1 = new KlassikPanel(this, {632, 4, 9, 726}, std::nullopt);
    P_wahl = new KlassikPanel(this, {643, 4, 373, 40}, clFuchsia);
    Label1 = new KlassikLabel(P_wahl, {48, 12, 180, 16}, QStringLiteral("1. Wählen Sie ein Beispiel aus"), false);
    CB_bsp = new KlassikComboBox(P_wahl, {234, 8, 79, 24},
                                 {QStringLiteral(" Nr. 1"), QStringLiteral(" Nr. 2"), QStringLiteral(" Nr. 3")});
    RG_klapp = new KlassikRadioGroup(this, {643, 541, 373, 70},
                                     {QStringLiteral("das Eingangs-Signal e ( t )"),
                                      QStringLiteral("die Einheits-Impuls-Antwort EIA  g ( t )")});
    RG_klapp->farbenSetzen(clSkyBlue, palette().color(QPalette::WindowText));
    M_bsp = new KlassikMemo(this, {643, 217, 373, 232});
    {
        QPalette p = M_bsp->palette();
        p.setColor(QPalette::Base, clYellow);
        M_bsp->setPalette(p);
        M_bsp->setFont(standardSchrift());
    }
    // Starts at y = 447, while the memo reaches down to 449, and ends at 545, past the radio
    // group's top at 541. Being created later, it covers both narrow strips.
    P_text1 = new KlassikPanel(this, {643, 447, 373, 98}, clSkyBlue);
    Label2 = new KlassikLabel(P_text1, {16, 8, 344, 80}, Label2Text, true, clSkyBlue);
    Panel2 = new KlassikPanel(this, {643, 50, 373, 161}, clYellow);
    Label3 = new KlassikLabel(Panel2, {10, 8, 329, 112}, Label3Text, true);
    Label4 = new KlassikLabel(Panel2, {16, 120, 323, 32}, Label4Text, true);
    PTB = new KlassikPanel(this, {0, 710, 626, 30}, clLime);
    TB_zeit = new QSlider(Qt::Horizontal, PTB);
    TB_zeit->setGeometry(16, 3, 540, 20);
    // Set before the value: QSlider's default range ends at 99 and would clamp 250. Fifty
    // positions make one second, so the bar spans −5 s to 5 s.
    TB_zeit->setRange(-250, 250);
    TB_zeit->setValue(250);
    TB_zeit->setSingleStep(1);
    TB_zeit->setPageStep(2);
    TB_zeit->setTickPosition(QSlider::NoTicks);
    TB_zeit->setCursor(Qt::SizeHorCursor);
    Panel3 = new KlassikPanel(this, {643, 610, 373, 65}, clLime);
    Panel3->setFont(standardSchrift());
    Label6 = new KlassikLabel(Panel3, {24, 16, 274, 48}, Label6Text, true);

    // Keyboard focus follows the tab order; hidden buttons are skipped.
    setTabOrder(B_beenden, B_bmp);
    // Each call starts with the widget that ended the one before; Qt builds the chain from such
    // pairs, so the calls can't be reordered freely.
    setTabOrder(B_bmp, B_invert);
    setTabOrder(B_invert, CB_bsp);
    setTabOrder(CB_bsp, RG_klapp->knopf(0));
    setTabOrder(RG_klapp->knopf(0), RG_klapp->knopf(1));
    setTabOrder(RG_klapp->knopf(1), M_bsp);
    setTabOrder(M_bsp, TB_zeit);
}

// Calls can nest: a handler that moves the track bar from code starts TB_zeit_change through here
// while it is still running itself.
void TForm1::ausfuehren(void (TForm1::*handler)())
{
    behandeln([this, handler] { (this->*handler)(); },
              [this] {
                  Canvas.beenden();
                  update();
              });
}

void TForm1::fensterfarbeSetzen()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, farbe_hintergrund);
    setPalette(p);
}

void TForm1::SchriftSetzen(TFont& font, const QString& name, TFontPitch pitch, const TColor& farbe, int hoehe)
{
    font.Name = name;
    font.Pitch = pitch;
    font.Color = farbe;
    font.Height = hoehe;
}

void TForm1::fensterschriftAnwenden()
{
    // Controls that follow their parent's font take this one; of them only the
    // example box shows text.
    QFont f(fensterschrift_.Name);
    // Height is stored negative, so −13 becomes 13 pixels. QFont rejects a pixel size of zero or
    // less.
    f.setPixelSize(-fensterschrift_.Height);
    f.setFixedPitch(fensterschrift_.Pitch == fpFixed);
    CB_bsp->setFont(f);
    QPalette p = CB_bsp->palette();
    p.setColor(QPalette::Text, fensterschrift_.Color);
    CB_bsp->setPalette(p);
}

// Puts state and controls into their starting condition and draws for the first time. Colours come
// before the palette, pen and font that read them, and the window is shown before its native
// handle is used.
void TForm1::formcreate()
{
    setFixedSize(clientGroesse);
    // Centres the outer size of 1024 × 768, frame included, not the smaller client area.
    move(zentriert(Bildschirmgroesse(), {1024, 768}));
    tau_zeichen = QLatin1Char('t');
    farbenStartwerte();
    // Goes with the light colours: while this is false, the first B_invertClick picks the dark
    // set.
    dunkel = false;
    fensterfarbeSetzen();
    Canvas.Pen.Color = farbe_text;
    Canvas.Font.Color = farbe_text;
    setWindowTitle(Fenstertitel);

    B_bmp->setText(QStringLiteral("Bildschirm-Anzeige  als  BITMAP- DATEI  speichern"));
    B_bmp->setGeometry(647, 641, 360, B_bmp->height());
    B_beenden->setText(QStringLiteral(" Programm  beenden"));
    B_beenden->setGeometry(647, 689, 360, B_beenden->height());
    RG_klapp->setGeometry(643, 541, 373, RG_klapp->height());
    // No example is chosen at the start; index −1 corresponds to bsp_nr 0.
    CB_bsp->setItemIndex(-1);
    klapp_e = false;
    klapp_g = false;

    const QSize bildschirm = Bildschirmgroesse();
    // One short side is enough: 1280 × 720 brings up the message because of its height.
    if (bildschirm.width() < 1024 || bildschirm.height() < 768)
        MessageDlg(Bildschirmhinweis, DialogArt::Information, {Knopf::OK}, Knopf::OK);

    schriftenSetzenUndZeigen();
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = clBlack;
    // The stored position differs, so this raises the track bar's change event: a
    // nested redraw. It runs before the track bar is made visible.
    zeit_pos = 0;
    TB_zeit->setGeometry(35, 5, 525, TB_zeit->height());
    // The bar still stands at 250 from controlsAnlegen, so moving it to 0 is a real change.
    TB_zeit_PositionSetzen(zeit_pos);
    TB_zeit->setVisible(true);
    schriftenSetzenUndZeigen();
    B_beenden->setFocus();
    // The handle exists only once the native window has been created, which show() has done by
    // now; a form embedded in a parent may have none.
    if (QWindow* fenster = windowHandle())
        connect(fenster, &QWindow::screenChanged, this, [this] { pixelverhaeltnisAnpassen(devicePixelRatioF()); });
    Neuzeichnen();
}

void TForm1::schriftenSetzenUndZeigen()
{
    SchriftSetzen(Canvas.Font, QStringLiteral("Courier New"), fpFixed, farbe_text, -13);
    SchriftSetzen(fensterschrift_, QStringLiteral("Courier New"), fpFixed, farbe_text, -13);
    fensterschriftAnwenden();
    show();
    raise();
}

// Clears the surface to the background and leaves the canvas with a clear brush and a thin black
// pen for whatever draws next. The outline takes the pen as it finds it; its right and bottom
// edges fall outside the 1018 × 740 surface.
void TForm1::FormPaint()
{
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = farbe_hintergrund;
    Canvas.Rectangle(0, 0, 1023, 768);
    Canvas.Brush.Style = bsClear;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = clBlack;
}

void TForm1::ersteDarstellung()
{
    if (erstmalsGezeigt_)
        return;
    // Set before the handler runs, because ausfuehren asks for another paint event, which would
    // otherwise clear the surface again.
    erstmalsGezeigt_ = true;
    ausfuehren(&TForm1::FormPaint);
}

void TForm1::pixelverhaeltnisAnpassen(qreal dpr)
{
    // Screens can change without a change of scale; then the surface stays as it is.
    if (dpr <= 0 || qFuzzyCompare(dpr, flaeche_.devicePixelRatio()))
        return;
    Canvas.beenden();
    QImage neu(clientGroesse * dpr, QImage::Format_RGB32);
    neu.setDevicePixelRatio(dpr);
    {
        // The block ends this painter before the image it paints on is moved.
        QPainter p(&neu);
        // The target is in logical units, so the whole old picture is scaled to the new pixel
        // size.
        p.drawImage(QRect(QPoint(0, 0), clientGroesse), flaeche_);
    }
    flaeche_ = std::move(neu);
    // The canvas must be bound to the replaced image before the redraw below draws on it.
    Canvas.binden(&flaeche_);
    // The start-up picture is only background, which the scaled copy shows as it is;
    // a drawn picture is drawn again at the new resolution.
    if (nachStartGezeichnet_)
        ausfuehren(&TForm1::Neuzeichnen);
    update();
}

void TForm1::paintEvent(QPaintEvent*)
{
    // Has to come before the copy, so that the first paint already shows the cleared surface.
    ersteDarstellung();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), flaeche_);
}

QImage TForm1::clientBild(qreal dpr)
{
    QImage bild(clientGroesse * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(farbe_hintergrund);
    // Paints the form and its child controls into the image by way of paintEvent, so a form not
    // yet displayed gets its first display here.
    render(&bild);
    return bild;
}

void TForm1::B_beendenClick()
{
    close();
}

void TForm1::TB_zeit_PositionSetzen(int position)
{
    // setValue emits only when the value differs, and the connected handler has finished when it
    // returns. Its error can therefore be passed on right afterwards.
    TB_zeit->setValue(position);
    ausstehendenFehlerWeitergeben();
}

void TForm1::CB_bspChange()
{
    // Index 0 becomes example 1. With nothing selected, −1 becomes 0, no branch below applies and
    // the memo stays empty.
    bsp_nr = bereich<std::uint8_t>(platform::plus(CB_bsp->ItemIndex(), 1));
    M_bsp->Clear();
    M_bsp->setReadOnly(true);
    M_bsp->resize(373, M_bsp->height());
    M_bsp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    M_bsp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (bsp_nr == 1)
        for (const QString& z : Beispieltext1)
            M_bsp->Add(z);
    if (bsp_nr == 2) {
        // Example 2 starts at t = −2 s. Moving the track bar redraws once by itself,
        // before the memo is filled.
        zeit_pos = -100;
        // bsp_nr is already 2, so the nested redraw shows the new example. If the bar stands at
        // −100 already, no event comes and only the redraw at the end draws.
        TB_zeit_PositionSetzen(-100);
        for (const QString& z : Beispieltext2)
            M_bsp->Add(z);
    }
    if (bsp_nr == 3)
        for (const QString& z : Beispieltext3)
            M_bsp->Add(z);
    Neuzeichnen();
}

void TForm1::RG_klappClick()
{
    // At most one of the two flags is set; with no button chosen (index −1) both keep their
    // values.
    if (RG_klapp->ItemIndex() == 0) {
        klapp_e = true;
        klapp_g = false;
    }
    if (RG_klapp->ItemIndex() == 1) {
        klapp_e = false;
        klapp_g = true;
    }
    Neuzeichnen();
}

void TForm1::TB_zeit_change()
{
    zeit_pos = TB_zeit->value();
    Neuzeichnen();
}

void TForm1::B_invertClick()
{
    struct Satz {
        TColor e, g, produkt, a, raster, achse, hintergrund, text;
    };
    // Filled by position, so the values must follow the order of the fields in Satz.
    static const Satz hell{clRed, clAqua, clGreen, clPurple, clSilver, clBlack, clWhite, clBlack};
    static const Satz dunkelSatz{clYellow, clAqua, clSilver, clFuchsia, clGray, clWhite, clBlack, clWhite};
    const Satz& neu = dunkel ? hell : dunkelSatz;
    farbe_e = neu.e;
    farbe_g = neu.g;
    farbe_produkt = neu.produkt;
    farbe_a = neu.a;
    farbe_raster = neu.raster;
    farbe_achse = neu.achse;
    farbe_hintergrund = neu.hintergrund;
    farbe_text = neu.text;
    RG_klapp->farbenSetzen(farbe_hintergrund, farbe_text);
    // Flipped only after neu was chosen by the old value.
    dunkel = !dunkel;

    fensterfarbeSetzen();
    Canvas.Pen.Color = farbe_text;
    Canvas.Font.Color = farbe_text;
    // The immediate repaint paints the drawing area in the new background colour.
    FormPaint();
    // FormPaint was called directly here, so drawing is ended by hand before paintEvent reads the
    // surface.
    Canvas.beenden();
    repaint();
    Neuzeichnen();
}

void TForm1::B_bmpClick()
{
    BildSpeichern();
}

void TForm1::BildSpeichern()
{
    // Only Nein cancels; any other answer goes on to save.
    if (MessageDlg(Speicherfrage, DialogArt::Bestaetigung, {Knopf::Ja, Knopf::Nein}, Knopf::Ja) == Knopf::Nein)
        return;

    // A name counts as taken when anything of that name exists, readable or not, so
    // that no existing file is ever replaced.
    QString dateiname;
    // Stops at the first free name: n = 7 gives KIVORA_207.BMP, padded to two digits.
    for (int n = 1; n <= 99 && dateiname.isEmpty(); ++n) {
        const QString name = QStringLiteral("KIVORA_2%1.BMP").arg(n, 2, 10, QLatin1Char('0'));
        if (!namensbelegt(name))
            dateiname = name;
    }
    if (dateiname.isEmpty()) {
        MessageDlg(KeineNummerFrei, DialogArt::Warnung, {Knopf::OK}, Knopf::OK);
        return;
    }

    {
        // The destructor restores the pointer before the report opens, and also when writing
        // throws.
        struct Sanduhr {
            Sanduhr() { mauszeigerSetzen(Mauszeiger::Sanduhr); }
            ~Sanduhr() { mauszeigerSetzen(Mauszeiger::Standard); }
        } sanduhr;
        // What the client area shows, rendered from the window itself: wherever the
        // window stands and whatever covers it.
        Canvas.beenden();
        // clientBild's default ratio of 1 makes the picture 1018 × 740 pixels on a screen of any
        // scale.
        exklusivSchreiben(dateiname, alsBmp(clientBild()));
    }
    MessageDlg(Speicherbericht(dateiname), DialogArt::Bestaetigung, {Knopf::OK}, Knopf::OK);
}

void TForm1::Neuzeichnen()
{
    // Counted before drawing, so start-up redraws, nested ones and those ended by an error are
    // included.
    ++neuzeichnungen_;
    // Stays false for redraws before the first display, whose picture FormPaint then covers.
    nachStartGezeichnet_ = erstmalsGezeigt_;
    zugang_->neuGezeichnet(); // announced once the handler has finished
    if (spur_) {
        spur_->leeren();
        Canvas.aufzeichnen(spur_);
    }
    // Detaches the recording even if drawing throws, so that later canvas work such as FormPaint
    // stays out of it.
    struct Abkoppeln {
        platform::Canvas& c;
        ~Abkoppeln() { c.aufzeichnen(nullptr); }
    } abkoppeln{Canvas};
    // The qualifier is needed: inside the class the bare name finds this member function, not the
    // plot function.
    plot::Neuzeichnen(Canvas, regler_);
}

} // namespace kivora::app
