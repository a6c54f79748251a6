#include "desktop/Hauptfenster.h"

#include "core/basis/Zahlenformat.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Texte.h"
#include "core/plot/Zustand.h"
#include "desktop/Bildschirm.h"
#include "desktop/Dateien.h"
#include "desktop/Dialoge.h"
#include "desktop/MalerSenke.h"
#include "desktop/Umwandlung.h"
#include "desktop/Zugaenglichkeit.h"

#include <QIcon>
#include <QKeySequence>
#include <QLocale>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace kivora::desktop {

using fenster::Element;
using fenster::TForm1;

Hauptfenster::Hauptfenster(QWidget* parent, qreal pixelverhaeltnis) : QWidget(parent), Form(*this)
{
    schriftenEinrichten();
    // Numbers follow the user's locale, as the classic formatter does.
    basis::dezimaltrenner = stdText(QLocale().decimalPoint());
    flaecheAnlegen(pixelverhaeltnis > 0 ? pixelverhaeltnis : devicePixelRatioF());

    controlsAnlegen();
    abspielknopfAnlegen();
    zugang_ = std::make_unique<Zugaenglichkeit>(*this);
    connect(B_beenden, &QPushButton::clicked, this, [this] { Form.ausfuehren(&TForm1::B_beendenClick); });
    connect(CB_bsp, &KlassikComboBox::geaendert, this, [this] { Form.beispielGewaehlt(CB_bsp->ItemIndex()); });
    connect(RG_klapp, &KlassikRadioGroup::geklickt, this, [this] { Form.klappenGewaehlt(RG_klapp->ItemIndex()); });
    connect(TB_zeit, &QSlider::valueChanged, this, [this](int wert) { Form.zeitGewaehlt(wert); });
    connect(B_invert, &QPushButton::clicked, this, [this] { Form.ausfuehren(&TForm1::B_invertClick); });
    connect(B_bmp, &QPushButton::clicked, this, [this] { Form.ausfuehren(&TForm1::B_bmpClick); });
    // The two buttons stay hidden; the keys reach their handlers.
    auto* speichern = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(speichern, &QShortcut::activated, this, [this] { Form.ausfuehren(&TForm1::B_bmpClick); });
    auto* invertieren = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
    connect(invertieren, &QShortcut::activated, this, [this] { Form.ausfuehren(&TForm1::B_invertClick); });

    Form.starten();
    if (QWindow* fenster = windowHandle())
        connect(fenster, &QWindow::screenChanged, this, [this] { pixelverhaeltnisAnpassen(devicePixelRatioF()); });
}

Hauptfenster::~Hauptfenster()
{
    Form.Canvas.binden(nullptr);
    malerBeenden();
    zugang_.reset();
}

void Hauptfenster::controlsAnlegen()
{
    // The stored layout; start-up then moves and resizes some of it.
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
    P_wahl = new KlassikPanel(this, {643, 4, 373, 40}, qFarbe(basis::clFuchsia));
    Label1 = new KlassikLabel(P_wahl, {48, 12, 180, 16}, QStringLiteral("1. Wählen Sie ein Beispiel aus"), false);
    CB_bsp = new KlassikComboBox(P_wahl, {234, 8, 79, 24},
                                 {QStringLiteral(" Nr. 1"), QStringLiteral(" Nr. 2"), QStringLiteral(" Nr. 3")});
    RG_klapp = new KlassikRadioGroup(this, {643, 541, 373, 70},
                                     {QStringLiteral("das Eingangs-Signal e ( t )"),
                                      QStringLiteral("die Einheits-Impuls-Antwort EIA  g ( t )")});
    RG_klapp->farbenSetzen(qFarbe(basis::clSkyBlue), palette().color(QPalette::WindowText));
    M_bsp = new KlassikMemo(this, {643, 217, 373, 232});
    {
        QPalette p = M_bsp->palette();
        p.setColor(QPalette::Base, qFarbe(basis::clYellow));
        M_bsp->setPalette(p);
        M_bsp->setFont(standardSchrift());
    }
    P_text1 = new KlassikPanel(this, {643, 447, 373, 98}, qFarbe(basis::clSkyBlue));
    Label2 = new KlassikLabel(P_text1, {16, 8, 344, 80}, qText(fenster::Label2Text), true, qFarbe(basis::clSkyBlue));
    Panel2 = new KlassikPanel(this, {643, 50, 373, 161}, qFarbe(basis::clYellow));
    Label3 = new KlassikLabel(Panel2, {10, 8, 329, 112}, qText(fenster::Label3Text), true);
    Label4 = new KlassikLabel(Panel2, {16, 120, 323, 32}, qText(fenster::Label4Text), true);
    PTB = new KlassikPanel(this, {0, 710, 626, 30}, qFarbe(basis::clLime));
    TB_zeit = new QSlider(Qt::Horizontal, PTB);
    TB_zeit->setGeometry(16, 3, 540, 20);
    TB_zeit->setRange(-250, 250);
    TB_zeit->setValue(Form.TB_zeit.Position);
    TB_zeit->setSingleStep(1);
    TB_zeit->setPageStep(2);
    TB_zeit->setTickPosition(QSlider::NoTicks);
    TB_zeit->setCursor(Qt::SizeHorCursor);
    Panel3 = new KlassikPanel(this, {643, 610, 373, 65}, qFarbe(basis::clLime));
    Panel3->setFont(standardSchrift());
    Label6 = new KlassikLabel(Panel3, {24, 16, 274, 48}, qText(fenster::Label6Text), true);

    // Keyboard focus follows the tab order; hidden buttons are skipped.
    setTabOrder(B_beenden, B_bmp);
    setTabOrder(B_bmp, B_invert);
    setTabOrder(B_invert, CB_bsp);
    setTabOrder(CB_bsp, RG_klapp->knopf(0));
    setTabOrder(RG_klapp->knopf(0), RG_klapp->knopf(1));
    setTabOrder(RG_klapp->knopf(1), M_bsp);
    setTabOrder(M_bsp, TB_zeit);
}

namespace {

/// The play button's icon: a triangle pointing right while stopped (the button's off
/// state), two bars while playing (on), for screens at 1, 2 and 3 device pixels a pixel.
QIcon abspielSymbol()
{
    constexpr int seite = 16;
    QIcon symbol;
    for (const int faktor : {1, 2, 3})
        for (const bool spielt : {false, true}) {
            QPixmap bild(QSize(seite, seite) * faktor);
            bild.setDevicePixelRatio(faktor);
            bild.fill(Qt::transparent);
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(Qt::black));
            if (spielt) {
                p.drawRect(QRectF(3, 2, 4, 12));
                p.drawRect(QRectF(9, 2, 4, 12));
            } else {
                p.drawPolygon(QPolygonF({QPointF(4, 1.5), QPointF(14, 8), QPointF(4, 14.5)}));
            }
            p.end();
            symbol.addPixmap(bild, QIcon::Normal, spielt ? QIcon::On : QIcon::Off);
        }
    return symbol;
}

} // namespace

void Hauptfenster::abspielknopfAnlegen()
{
    const fenster::Steuerelement& aufbau = fenster::steuerelement("B_abspielen");
    B_abspielen = new QPushButton(PTB);
    B_abspielen->setGeometry(qRechteck(aufbau.lage));
    B_abspielen->setCheckable(true);
    B_abspielen->setIcon(abspielSymbol());
    B_abspielen->setIconSize(QSize(16, 16));
    B_abspielen->setAccessibleName(qText(aufbau.zugangsname));
    B_abspielen->setToolTip(qText(aufbau.zugangsname));
    B_abspielen->setAutoDefault(true); // Enter presses it, as Space does
    B_abspielen->hide();               // shown with the track bar
    // The description's place in the tab order: right after the track bar.
    setTabOrder(TB_zeit, B_abspielen);
    // The core decides whether it plays; the button shows what the core tells it.
    connect(B_abspielen, &QPushButton::clicked, this, [this] {
        Form.abspielenGewaehlt();
        B_abspielen->setChecked(Form.spielt());
    });
    // Space on the track bar toggles playing too; a press on it stops playing as any
    // input to it does, before the thumb follows the mouse.
    auto* leertaste = new QShortcut(QKeySequence(Qt::Key_Space), TB_zeit);
    leertaste->setContext(Qt::WidgetShortcut);
    connect(leertaste, &QShortcut::activated, this, [this] { Form.abspielenGewaehlt(); });
    connect(TB_zeit, &QSlider::sliderPressed, this, [this] { Form.zeitGewaehlt(TB_zeit->value()); });

    abspieltakt_ = new QTimer(this);
    // Shorter than a position's 20 ms, so that no position is skipped for the timer's
    // jitter; ticks that ask for no new position draw nothing.
    abspieltakt_->setInterval(10);
    abspieltakt_->setTimerType(Qt::PreciseTimer);
    connect(abspieltakt_, &QTimer::timeout, this, [this] { Form.takt(uhr_.nsecsElapsed() / 1e6); });
    uhr_.start();
}

QWidget* Hauptfenster::element(Element e) const
{
    switch (e) {
    case Element::B_beenden: return B_beenden;
    case Element::B_invert: return B_invert;
    case Element::B_bmp: return B_bmp;
    case Element::CB_bsp: return CB_bsp;
    case Element::RG_klapp: return RG_klapp;
    case Element::M_bsp: return M_bsp;
    case Element::TB_zeit: return TB_zeit;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The surface

void Hauptfenster::flaecheAnlegen(qreal dpr)
{
    Form.Canvas.binden(nullptr);
    malerBeenden();
    const QImage vorher = (puffer_ || !bild_.isNull()) ? ansicht().copy() : QImage();
    const int faktor = static_cast<int>(std::lround(dpr));
    pufferSenke_.reset();
    puffer_.reset();
    malerSenke_.reset();
    bild_ = QImage();
    if (faktor >= 1 && faktor <= 3 && dpr == faktor) {
        puffer_ = std::make_unique<canvas::Pixelpuffer>(clientGroesse.width(), clientGroesse.height(), faktor,
                                                        canvas::Pixelformat::XRGB32);
        pufferSenke_ = std::make_unique<canvas::PufferSenke>(*puffer_);
        Form.Canvas.binden(pufferSenke_.get());
    } else {
        bild_ = QImage(clientGroesse * dpr, QImage::Format_RGB32);
        bild_.setDevicePixelRatio(dpr);
        malerSenke_ = std::make_unique<MalerSenke>([this]() -> QPainter& {
            if (!maler_) {
                maler_ = std::make_unique<QPainter>(&bild_);
                maler_->setRenderHint(QPainter::Antialiasing, false);
                maler_->setRenderHint(QPainter::TextAntialiasing, false);
            }
            return *maler_;
        });
        Form.Canvas.binden(malerSenke_.get());
    }
    QImage neu = ansicht();
    if (vorher.isNull()) {
        neu.fill(qFarbe(plot::farbe_hintergrund));
    } else {
        // What was shown stays, scaled, until it is drawn anew.
        QPainter p(&neu);
        p.drawImage(QRect(QPoint(0, 0), clientGroesse), vorher);
    }
}

QImage Hauptfenster::ansicht() const
{
    if (puffer_) {
        QImage bild(reinterpret_cast<const uchar*>(puffer_->daten()), puffer_->geraeteBreite(), puffer_->geraeteHoehe(),
                    puffer_->geraeteBreite() * 4, QImage::Format_RGB32);
        bild.setDevicePixelRatio(puffer_->faktor());
        return bild;
    }
    return bild_;
}

void Hauptfenster::malerBeenden()
{
    if (maler_) {
        maler_->end();
        maler_.reset();
    }
}

QImage Hauptfenster::flaeche() const
{
    return ansicht().copy();
}

void Hauptfenster::pixelverhaeltnisAnpassen(qreal dpr)
{
    const qreal jetzt = puffer_ ? puffer_->faktor() : bild_.devicePixelRatio();
    if (dpr <= 0 || qFuzzyCompare(dpr, jetzt))
        return;
    Form.Canvas.beenden();
    flaecheAnlegen(dpr);
    Form.flaecheErsetzt();
    update();
}

void Hauptfenster::paintEvent(QPaintEvent*)
{
    ersteDarstellung();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), ansicht());
}

QImage Hauptfenster::clientBild(qreal dpr)
{
    Form.Canvas.beenden();
    malerBeenden();
    // The whole client area, whatever size the window has now (without a window
    // manager it can be shrunk): the retained surface, then each control at its place
    // in stacking order, as a repaint of the full window paints them.
    QImage bild(clientGroesse * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(qFarbe(plot::farbe_hintergrund));
    QPainter p(&bild);
    p.drawImage(QPoint(0, 0), ansicht());
    for (QObject* kind : children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (w && !w->isWindow() && !w->isHidden())
            w->render(&p, w->pos(), QRegion(), QWidget::DrawChildren);
    }
    p.end();
    return bild;
}

// ---------------------------------------------------------------------------
// The port

fenster::Groesse Hauptfenster::bildschirmgroesse() const
{
    const QSize s = Bildschirmgroesse();
    return {s.width(), s.height()};
}

void Hauptfenster::fenstergroesseSetzen(fenster::Groesse)
{
    // The outer 1024 × 768 of the classic frame leave this client area.
    setFixedSize(clientGroesse);
}

void Hauptfenster::fensterpositionSetzen(fenster::Punkt linksOben)
{
    move(linksOben.x, linksOben.y);
}

void Hauptfenster::fensterfarbeSetzen(const basis::TColor& farbe)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, qFarbe(farbe));
    setPalette(p);
}

void Hauptfenster::titelSetzen(const std::string& titel)
{
    setWindowTitle(qText(titel));
}

void Hauptfenster::fensterschriftSetzen(const canvas::TFont& schrift)
{
    // Controls that follow their parent's font take this one; of them only the
    // example box shows text.
    QFont f(qText(schrift.Name));
    f.setPixelSize(-schrift.Height);
    f.setFixedPitch(schrift.Pitch == canvas::fpFixed);
    CB_bsp->setFont(f);
    QPalette p = CB_bsp->palette();
    p.setColor(QPalette::Text, qFarbe(schrift.Color));
    CB_bsp->setPalette(p);
}

void Hauptfenster::zeigen()
{
    show();
    raise();
}

void Hauptfenster::schliessen()
{
    close();
}

void Hauptfenster::bildZeigen(bool sofort)
{
    malerBeenden();
    if (sofort)
        repaint();
    else
        update();
}

void Hauptfenster::knopfSetzen(Element knopf, const std::string& text, const fenster::Rechteck& lage)
{
    if (auto* b = qobject_cast<QPushButton*>(element(knopf))) {
        b->setText(qText(text));
        b->setGeometry(qRechteck(lage));
    }
}

void Hauptfenster::lageSetzen(Element e, const fenster::Rechteck& lage)
{
    element(e)->setGeometry(qRechteck(lage));
}

void Hauptfenster::beispielSetzen(int itemIndex)
{
    CB_bsp->setItemIndex(itemIndex);
}

void Hauptfenster::memoSetzen(const std::vector<std::string>& zeilen, bool nurLesen)
{
    M_bsp->Clear();
    for (const std::string& z : zeilen)
        M_bsp->Add(qText(z));
    M_bsp->setReadOnly(nurLesen);
}

void Hauptfenster::zeitreglerSetzen(int position, bool sichtbar)
{
    {
        const QSignalBlocker sperre(TB_zeit);
        TB_zeit->setValue(position);
    }
    TB_zeit->setVisible(sichtbar);
}

void Hauptfenster::abspielknopfSetzen(const std::string& name, bool spielt, bool sichtbar)
{
    const QString text = qText(name);
    // A name set again is announced again: set it only when it changes.
    if (B_abspielen->accessibleName() != text) {
        B_abspielen->setAccessibleName(text);
        B_abspielen->setToolTip(text);
    }
    B_abspielen->setChecked(spielt);
    B_abspielen->setVisible(sichtbar);
}

void Hauptfenster::taktSetzen(bool an)
{
    if (an)
        abspieltakt_->start();
    else
        abspieltakt_->stop();
}

void Hauptfenster::radioFarbenSetzen(const basis::TColor& hintergrund, const basis::TColor& text)
{
    RG_klapp->farbenSetzen(qFarbe(hintergrund), qFarbe(text));
}

void Hauptfenster::fokusSetzen(Element e)
{
    element(e)->setFocus();
}

void Hauptfenster::beschreibungGeaendert()
{
    zugang_->neuGezeichnet();
}

void Hauptfenster::dialog(const fenster::DialogAnfrage& anfrage, std::function<void(fenster::Knopf)> antwort)
{
    const fenster::Knopf k = MessageDlg(anfrage);
    if (antwort)
        antwort(k);
}

void Hauptfenster::mauszeigerSetzen(fenster::Mauszeiger zeiger)
{
    desktop::mauszeigerSetzen(zeiger);
}

bool Hauptfenster::namensbelegt(const std::string& name)
{
    return desktop::namensbelegt(name);
}

fenster::Bild Hauptfenster::aufnahme()
{
    // What the client area shows, rendered from the window itself: wherever the
    // window stands and whatever covers it.
    return bildAus(clientBild());
}

void Hauptfenster::dateiSchreiben(const std::string& name, const std::vector<std::uint8_t>& daten)
{
    exklusivSchreiben(name, daten);
}

} // namespace kivora::desktop
