#include "desktop/Hauptfenster.h"

#include "core/basis/Zahlenformat.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Texte.h"
#include "core/plot/Grenzen.h"
#include "core/plot/Zustand.h"
#include "desktop/Bildschirm.h"
#include "desktop/Dateien.h"
#include "desktop/Dialoge.h"
#include "desktop/Flaeche.h"
#include "desktop/Steuerelementfabrik.h"
#include "desktop/Umwandlung.h"
#include "desktop/Vorhersage.h"
#include "desktop/Zugaenglichkeit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QWindow>

namespace kivora::desktop {

using fenster::TForm1;

Hauptfenster::Hauptfenster(QWidget* parent, qreal pixelverhaeltnis) : QWidget(parent), Form(*this)
{
    schriftenEinrichten();
    // Numbers follow the user's locale, as the classic formatter does; English texts
    // always write the point.
    basis::dezimaltrenner = basis::dezimaltrennerFuer(stdText(QLocale().decimalPoint()));
    flaeche_ = std::make_unique<Flaeche>(Form.Canvas, clientGroesse,
                                         pixelverhaeltnis > 0 ? pixelverhaeltnis : devicePixelRatioF());

    controlsAnlegen();
    abspielknopfAnlegen();
    tabfolgeSetzen();
    zugang_ = std::make_unique<Zugaenglichkeit>(*this);
    vorhersage_ = std::make_unique<Vorhersageansicht>(*this);
    connect(B_beenden, &QPushButton::clicked, this, [this] { Form.ausfuehren(&TForm1::B_beendenClick); });
    connect(CB_bsp, &KlassikComboBox::geaendert, this, [this] { Form.beispielGewaehlt(CB_bsp->ItemIndex()); });
    connect(RG_klapp, &KlassikRadioGroup::geklickt, this, [this] { Form.klappenGewaehlt(RG_klapp->ItemIndex()); });
    connect(TB_zeit, &QSlider::valueChanged, this, [this](int wert) { Form.zeitGewaehlt(wert); });
    connect(B_invert, &QPushButton::clicked, this, [this] { Form.ausfuehren(&TForm1::B_invertClick); });
    connect(B_bmp, &QPushButton::clicked, this, [this] { Form.ausfuehren(&TForm1::B_bmpClick); });
    // The core decides whether the view is on; the toggle shows what it is told.
    if (auto* grenzen = findChild<QPushButton*>(qText(fenster::grenzenSchalter)))
        connect(grenzen, &QPushButton::clicked, this, [this, grenzen] {
            Form.grenzenGewaehlt();
            grenzen->setChecked(plot::grenzen_an);
        });
    if (auto* uebung = findChild<QPushButton*>(qText(fenster::uebungSchalter)))
        connect(uebung, &QPushButton::clicked, this, [this, uebung] {
            Form.uebungGewaehlt();
            uebung->setChecked(Form.uebung().has_value());
        });
    if (auto* weiter = findChild<QPushButton*>(qText(fenster::uebungWeiter)))
        connect(weiter, &QPushButton::clicked, this, [this] { Form.naechsteGewaehlt(); });
    if (auto* zurueck = findChild<QPushButton*>(qText(fenster::uebungZurueck)))
        connect(zurueck, &QPushButton::clicked, this, [this] { Form.vorigeGewaehlt(); });
    tastenBinden();

    Form.starten();
    if (QWindow* fenster = windowHandle())
        connect(fenster, &QWindow::screenChanged, this, [this] { pixelverhaeltnisAnpassen(devicePixelRatioF()); });
}

Hauptfenster::~Hauptfenster()
{
    // The canvas lets go of the surface (flushing into it) before anything else of the
    // window goes.
    flaeche_.reset();
    zugang_.reset();
}

void Hauptfenster::controlsAnlegen()
{
    // The stored layout; start-up then moves and resizes some of it.
    resize(fenster::gespeichertesFenster.breite, fenster::gespeichertesFenster.hoehe);
    move(fenster::gespeichertesFenster.links, fenster::gespeichertesFenster.oben);
    setFont(standardSchrift());

    steuerelementeAnlegen(*this);
    const auto mit = [this]<typename T>(T*& zeiger, const char* name) {
        zeiger = static_cast<T*>(steuerelement(name));
    };
    mit(bild, "bild");
    mit(B_beenden, "B_beenden");
    mit(B_invert, "B_invert");
    mit(B_bmp, "B_bmp");
    mit(Panel1, "Panel1");
    mit(P_wahl, "P_wahl");
    mit(Label1, "Label1");
    mit(CB_bsp, "CB_bsp");
    mit(RG_klapp, "RG_klapp");
    mit(M_bsp, "M_bsp");
    mit(P_text1, "P_text1");
    mit(Label2, "Label2");
    mit(Panel2, "Panel2");
    mit(Label3, "Label3");
    mit(Label4, "Label4");
    mit(PTB, "PTB");
    mit(TB_zeit, "TB_zeit");
    mit(Panel3, "Panel3");
    mit(Label6, "Label6");
    TB_zeit->setValue(Form.TB_zeit.Position);
    // Only the user's edits reach the core; a text set from code fires nothing.
    for (const int feld : {0, 1})
        if (auto* f = findChild<QLineEdit*>(feld == 0 ? "E_e" : "E_g"))
            connect(f, &QLineEdit::textEdited, this, [this, feld](const QString& text) {
                Form.formelEingegeben(feld, stdText(text));
            });
}

void Hauptfenster::tabfolgeSetzen()
{
    // Keyboard focus follows the description's order; hidden buttons are skipped, and
    // the radio group's place is taken by its buttons.
    QList<QWidget*> folge;
    for (const std::string& name : fenster::tabreihenfolge()) {
        QWidget* w = steuerelement(name);
        if (w == RG_klapp)
            folge << RG_klapp->knopf(0) << RG_klapp->knopf(1);
        else if (w)
            folge << w;
    }
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

void Hauptfenster::tastenBinden()
{
    // Each key works its control as a click would, hidden or not (the save and invert
    // buttons stay hidden: only their keys reach them). A key of the whole window is
    // named in its control's description, as the page names it.
    for (const fenster::Tastenbefehl& b : fenster::Tastenbelegung()) {
        auto* ziel = qobject_cast<QAbstractButton*>(steuerelement(b.ziel));
        QWidget* ort = b.fokus.empty() ? this : steuerelement(b.fokus);
        // A letter's and Space's key codes are their ASCII codes.
        const QKeySequence folge(b.strg ? QKeyCombination(Qt::CTRL, static_cast<Qt::Key>(b.taste))
                                        : QKeyCombination(static_cast<Qt::Key>(b.taste)));
        auto* kurz = new QShortcut(folge, ort);
        kurz->setContext(b.fokus.empty() ? Qt::WindowShortcut : Qt::WidgetShortcut);
        connect(kurz, &QShortcut::activated, ziel, &QAbstractButton::click);
        if (b.fokus.empty() && ziel->isVisibleTo(this))
            ziel->setAccessibleDescription(folge.toString(QKeySequence::NativeText));
    }
}

QWidget* Hauptfenster::steuerelement(const std::string& name) const
{
    return findChild<QWidget*>(qText(name));
}

namespace {

/// The play button's icon as the window's description draws it, at 1, 2 and 3 device
/// pixels a pixel: the off state stopped, the on state playing.
QIcon abspielSymbol()
{
    constexpr int seite = fenster::symbolseite;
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
            for (const fenster::Vieleck& v : fenster::abspielsymbol(spielt)) {
                QPolygonF vieleck;
                for (const auto& [x, y] : v)
                    vieleck << QPointF(x, y);
                p.drawPolygon(vieleck);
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
    B_abspielen->setObjectName(qText(aufbau.name));
    B_abspielen->setGeometry(qRechteck(aufbau.lage));
    B_abspielen->setCheckable(true);
    B_abspielen->setIcon(abspielSymbol());
    B_abspielen->setIconSize(QSize(fenster::symbolseite, fenster::symbolseite));
    B_abspielen->setAccessibleName(qText(aufbau.zugangsname));
    B_abspielen->setToolTip(qText(aufbau.zugangsname));
    B_abspielen->setAutoDefault(true); // Enter presses it, as Space does
    B_abspielen->hide();               // shown with the track bar
    // The core decides whether it plays; the button shows what the core tells it.
    connect(B_abspielen, &QPushButton::clicked, this, [this] {
        Form.abspielenGewaehlt();
        B_abspielen->setChecked(Form.spielt());
    });
    // A press on the track bar stops playing as any input to it does, before the thumb
    // follows the mouse (Space on it plays and stops: tastenBinden).
    connect(TB_zeit, &QSlider::sliderPressed, this, [this] { Form.zeitGewaehlt(TB_zeit->value()); });

    abspieltakt_ = new QTimer(this);
    // Shorter than a position's 20 ms, so that no position is skipped for the timer's
    // jitter; ticks that ask for no new position draw nothing.
    abspieltakt_->setInterval(10);
    abspieltakt_->setTimerType(Qt::PreciseTimer);
    connect(abspieltakt_, &QTimer::timeout, this, [this] { Form.takt(uhr_.nsecsElapsed() / 1e6); });
    uhr_.start();
}

// ---------------------------------------------------------------------------
// The surface

QImage Hauptfenster::flaeche() const
{
    return flaeche_->ansicht().copy();
}

void Hauptfenster::pixelverhaeltnisAnpassen(qreal dpr)
{
    if (dpr <= 0 || qFuzzyCompare(dpr, flaeche_->pixelverhaeltnis()))
        return;
    Form.Canvas.beenden();
    flaeche_->anlegen(dpr);
    Form.flaecheErsetzt();
    update();
}

void Hauptfenster::paintEvent(QPaintEvent*)
{
    ersteDarstellung();
    QPainter p(this);
    flaeche_->zeichnen(p);
}

QImage Hauptfenster::clientBild(qreal dpr)
{
    Form.Canvas.beenden();
    flaeche_->malerBeenden();
    // The whole client area, whatever size the window has now (without a window
    // manager it can be shrunk): the retained surface, then each control at its place
    // in stacking order, as a repaint of the full window paints them.
    QImage bild(clientGroesse * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(qFarbe(plot::bild.farbe_hintergrund));
    QPainter p(&bild);
    flaeche_->zeichnen(p);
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
    // The classic frame's outer size (`fenster::fensterbreite` × `fensterhoehe`) leaves this client area.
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
    // The controls that follow their parent's font take this one.
    QFont f(qText(schrift.Name));
    f.setPixelSize(-schrift.Height);
    f.setFixedPitch(schrift.Pitch == canvas::fpFixed);
    for (const fenster::Steuerelement& s : fenster::Fensteraufbau()) {
        QWidget* w = s.schrift == fenster::Schriftrolle::Fenster ? steuerelement(s.name) : nullptr;
        if (!w)
            continue;
        w->setFont(f);
        QPalette p = w->palette();
        p.setColor(QPalette::Text, qFarbe(schrift.Color));
        w->setPalette(p);
    }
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
    flaeche_->malerBeenden();
    if (sofort)
        repaint();
    else
        update();
}

void Hauptfenster::knopfSetzen(const std::string& knopf, const std::string& text, const fenster::Rechteck& lage)
{
    if (auto* b = qobject_cast<QPushButton*>(steuerelement(knopf))) {
        b->setText(qText(text));
        b->setGeometry(qRechteck(lage));
    }
}

void Hauptfenster::lageSetzen(const std::string& name, const fenster::Rechteck& lage)
{
    steuerelement(name)->setGeometry(qRechteck(lage));
}

void Hauptfenster::beispielSetzen(int itemIndex)
{
    CB_bsp->setItemIndex(itemIndex);
}

void Hauptfenster::memoSetzen(const std::vector<std::string>& zeilen, bool nurLesen)
{
    QStringList text;
    for (const std::string& z : zeilen)
        text << qText(z);
    M_bsp->Zeilen(text);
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

void Hauptfenster::fokusSetzen(const std::string& name)
{
    steuerelement(name)->setFocus();
}

std::string Hauptfenster::fokussiert() const
{
    // The window's focus widget, active or not; a part of a control (a radio button, the
    // example box's field) answers for the control it belongs to.
    for (const QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
        if (const std::string name = stdText(w->objectName()); fenster::beschrieben(name))
            return name;
    return {};
}

void Hauptfenster::eigeneZeigen(bool sichtbar, bool memoSichtbar)
{
    steuerelement("P_eigene")->setVisible(sichtbar);
    M_bsp->setVisible(memoSichtbar);
}

void Hauptfenster::formelSetzen(int feld, const std::string& text)
{
    if (auto* f = qobject_cast<QLineEdit*>(steuerelement(feld == 0 ? "E_e" : "E_g")); f && stdText(f->text()) != text)
        f->setText(qText(text));
}

void Hauptfenster::formelfehlerSetzen(int feld, const std::string& text)
{
    const std::string name = feld == 0 ? "e" : "g";
    auto* zeile = qobject_cast<QLabel*>(steuerelement("L_fehler_" + name));
    QWidget* eingabe = steuerelement("E_" + name);
    if (!zeile || !eingabe)
        return;
    zeile->setText(qText(text));
    // The error is the field's description while it stands, so that a screen reader
    // tells it with the field.
    const fenster::Steuerelement& aufbau = fenster::steuerelement("E_" + name);
    eingabe->setAccessibleDescription(qText(text.empty() ? aufbau.zugangsbeschreibung : text));
    zeile->setAccessibleDescription(qText(text));
    QAccessibleEvent ereignis(zeile, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ereignis);
    // A screen reader hears a new error as an announcement.
    zugang_->neuGezeichnet();
}

void Hauptfenster::beschreibungGeaendert()
{
    zugang_->neuGezeichnet();
}

void Hauptfenster::vorhersageSetzen(const fenster::Vorhersageform& form)
{
    if (vorhersage_)
        vorhersage_->zeigen(form);
    // The mode, a field's error and the verdict are told as announcements.
    zugang_->neuGezeichnet();
}

void Hauptfenster::grenzenSetzen(const fenster::Grenzenanzeige& anzeige)
{
    if (auto* b = findChild<QPushButton*>(qText(fenster::grenzenSchalter)))
        b->setChecked(anzeige.an);
    if (QWidget* panel = steuerelement(fenster::grenzenPanel)) {
        panel->setGeometry(qRechteck(anzeige.lage));
        panel->setVisible(anzeige.an);
    }
    if (auto* text = findChild<QLabel*>(qText(fenster::grenzenText)))
        text->setText(qText(anzeige.text));
    for (const std::string& name : fenster::grenzenVerdeckbar)
        if (QWidget* w = steuerelement(name))
            w->setVisible(std::find(anzeige.verdeckt.begin(), anzeige.verdeckt.end(), name) == anzeige.verdeckt.end());
    // Turning the view on or off is told as an announcement.
    zugang_->neuGezeichnet();
}

void Hauptfenster::uebungSetzen(const fenster::Uebungsanzeige& anzeige)
{
    if (auto* b = findChild<QPushButton*>(qText(fenster::uebungSchalter)))
        b->setChecked(anzeige.an);
    if (auto* weiter = findChild<QPushButton*>(qText(fenster::uebungWeiter))) {
        weiter->setText(qText(anzeige.naechste));
        weiter->setVisible(anzeige.an);
    }
    if (QWidget* panel = steuerelement(fenster::uebungPanel))
        panel->setVisible(anzeige.an);
    if (QWidget* zurueck = steuerelement(fenster::uebungZurueck))
        zurueck->setVisible(anzeige.vorige);
    const auto setzen = [this](const std::string& name, const std::string& text) {
        if (auto* l = findChild<QLabel*>(qText(name)))
            l->setText(qText(text));
    };
    setzen(fenster::uebungTitel, anzeige.titel);
    setzen(fenster::uebungFormeln, anzeige.text);
    // The desktop has no page of its own: the link is the page's fragment, to copy.
    if (auto* link = findChild<QLabel*>(qText(fenster::uebungLink))) {
        link->setText(qText(anzeige.adresse.empty() ? std::string() : fenster::UebungLinkText() + ": #" + anzeige.adresse));
        link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // The exercise shown and the summary are told as announcements.
    zugang_->neuGezeichnet();
}

void Hauptfenster::dialog(const fenster::DialogAnfrage& anfrage, std::function<void(fenster::Dialogknopf)> antwort)
{
    const fenster::Dialogknopf k = MessageDlg(anfrage);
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

fenster::Aufnahme Hauptfenster::aufnahme()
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
