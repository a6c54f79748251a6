#include "desktop/Zugaenglichkeit.h"

#include "core/basis/Zahlenformat.h"
#include "core/fenster/Aufbau.h"
#include "desktop/Hauptfenster.h"
#include "desktop/Kombifeld.h"
#include "desktop/Steuerelemente.h"
#include "desktop/Umwandlung.h"
#include "desktop/Zugangsschnittstellen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <vector>

namespace kivora::desktop {

namespace {

/// Every live instance; the interface factory and the event filter look here.
std::vector<const Zugaenglichkeit*> instanzen;
QAccessible::UpdateHandler vorheriger_handler = nullptr;

const Zugaenglichkeit* instanzMitBild(const QObject* o)
{
    for (const Zugaenglichkeit* z : instanzen)
        if (o && z->bild() == o)
            return z;
    return nullptr;
}

/// A toggle of the window's description ("Vorhersage"): a push button that stays pressed
/// while its mode is on.
bool istUmschalter(const QObject* o)
{
    const std::string name = stdText(o->objectName());
    return std::any_of(fenster::Fensteraufbau().begin(), fenster::Fensteraufbau().end(),
                       [&name](const fenster::Steuerelement& s) { return s.art == fenster::Art::Umschalter && s.name == name; });
}

/// The one factory of the desktop's interfaces; Qt owns what it returns. The classic
/// controls come first: a label, the radio group, the example box's list; then the
/// window's own parts, which each live instance knows; last the toggles.
QAccessibleInterface* zugangFabrik(const QString&, QObject* o)
{
    if (auto* l = dynamic_cast<KlassikLabel*>(o))
        return labelZugang(l);
    if (auto* g = qobject_cast<KlassikRadioGroup*>(o))
        return new QAccessibleWidget(g, QAccessible::Grouping);
    // A list inside a combo box is its list only when it is the box's view; the nearest
    // box decides.
    if (auto* liste = qobject_cast<QAbstractItemView*>(o))
        for (QObject* p = liste->parent(); p; p = p->parent())
            if (auto* box = qobject_cast<KlassikComboBox*>(p)) {
                if (box->view() == liste)
                    return listeZugang(liste, box);
                break;
            }
    for (const Zugaenglichkeit* z : instanzen) {
        // A frame to AT-SPI is a window to a screen reader: one that is not active
        // silences every control inside it. A panel is a group; an empty one, a filler
        // (what AT-SPI calls a client area).
        if (o && z->istPanel(o)) {
            auto* w = static_cast<QWidget*>(o);
            const bool leer = w->findChildren<QWidget*>().isEmpty();
            return new QAccessibleWidget(w, leer ? QAccessible::Client : QAccessible::Grouping);
        }
        if (o && o == z->regler())
            return reglerZugang(static_cast<QSlider*>(o));
        if (o && o == z->bild()) {
            // Asked again each time: the instance that shows this picture now.
            return bildZugang(static_cast<QWidget*>(o), [bild = static_cast<const QObject*>(o)] {
                const Zugaenglichkeit* zeigend = instanzMitBild(bild);
                return zeigend ? zeigend->bildbeschreibung() : QString();
            });
        }
        if (o && o == z->abspielknopf())
            return abspielZugang(static_cast<QPushButton*>(o));
        if (o && o == z->beispielbox())
            return kombiZugang(static_cast<QComboBox*>(o));
        if (const int nummer = z->ansagerNummer(o); nummer >= 0)
            return ansageZugang(static_cast<QWidget*>(o), [z, nummer] { return z->ansage(nummer); });
    }
    if (auto* b = qobject_cast<QPushButton*>(o); b && b->isCheckable() && istUmschalter(b))
        return umschalterZugang(b);
    return nullptr;
}

/// Drops the interface that Qt may have made for `o` before the factory knew it (a
/// control's events already ask for one), so that the next query comes to the factory.
void zugangErneuern(QObject* o)
{
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(o))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

void weiterreichen(QAccessibleEvent* e)
{
    if (vorheriger_handler) {
        vorheriger_handler(e);
        return;
    }
    // Qt hands an event on to the platform only while no handler is installed. (It
    // applies a table model change before calling the handler, so this second pass
    // would apply it twice; the window has no table views.)
    const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(filter);
}

/// The track bar raises a value event at every step; the announcement tells the time
/// instead, at the pace of announcements.
void filtern(QAccessibleEvent* e)
{
    if (e->type() == QAccessible::ValueChanged && !eigenesWertereignis())
        for (const Zugaenglichkeit* z : instanzen)
            if (e->object() && e->object() == z->regler())
                return;
    weiterreichen(e);
}

} // namespace

void zugangEinrichten()
{
    static const bool einmal = [] {
        QAccessible::installFactory(&zugangFabrik);
        return true;
    }();
    (void)einmal;
}

Zugaenglichkeit::Zugaenglichkeit(Hauptfenster& form)
    : form_(form), regler_(form.TB_zeit), abspielknopf_(form.B_abspielen)
{
    zugangEinrichten();
    if (instanzen.empty())
        vorheriger_handler = QAccessible::installUpdateHandler(&filtern);

    // The drawing area's stand-in is the form's first child: first in the window's
    // reading order, as the picture stands left.
    bild_ = form.bild;
    zugangErneuern(form.bild);
    zugangErneuern(form.TB_zeit);
    zugangErneuern(form.B_abspielen);
    beispielbox_ = form.CB_bsp;
    zugangErneuern(form.CB_bsp);
    for (const fenster::Steuerelement& s : fenster::Fensteraufbau())
        if (s.art == fenster::Art::Panel)
            if (auto* w = form.findChild<QWidget*>(qText(s.name)))
                panels_.emplace_back(w);
    for (const QPointer<QWidget>& p : panels_)
        zugangErneuern(p);
    // Last in the reading order, a pixel in the corner, never painted, never in the way.
    for (QPointer<QWidget>& ansager : ansager_) {
        ansager = new QWidget(&form);
        ansager->setGeometry(0, 0, 1, 1);
        ansager->setAttribute(Qt::WA_TransparentForMouseEvents);
        ansager->setFocusPolicy(Qt::NoFocus);
        ansager->hide();
    }
    for (const fenster::Steuerelement& s : fenster::Fensteraufbau())
        if (s.art == fenster::Art::Umschalter)
            zugangErneuern(form.findChild<QPushButton*>(qText(s.name)));
    instanzen.push_back(this);

    for (const fenster::Steuerelement& s : fenster::Fensteraufbau()) {
        auto* w = form.findChild<QWidget*>(qText(s.name));
        if (!w)
            continue;
        QList<QWidget*> benannt{w};
        // On AT-SPI a combo box's name is its current text once it has one (screen
        // readers speak it on a change); the field that takes the focus keeps the name.
        if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit())
            benannt << box->lineEdit();
        for (QWidget* b : benannt) {
            if (!s.zugangsname.empty())
                b->setAccessibleName(qText(s.zugangsname));
            if (!s.zugangsbeschreibung.empty())
                b->setAccessibleDescription(qText(s.zugangsbeschreibung));
        }
    }

    // A field whose caret has never moved tells a caret event at its first focus, before
    // the focus event: a screen reader takes the caret's field for the focus and then
    // says nothing of the focus (an empty field of the prediction, passed in silence).
    // Its caret placed once now, the first focus is told as every later one.
    for (QLineEdit* feld : form.findChildren<QLineEdit*>())
        feld->setCursorPosition(feld->cursorPosition());

    // The widget style shows the focus of the track bar, the play button, the memo, the
    // radio buttons, the toggles and the exercise's buttons faintly or not at all; a dark
    // frame around them makes it plain.
    rahmen_ = new QFocusFrame(&form);
    const std::vector<QPointer<QWidget>> mit_rahmen{form.TB_zeit, form.B_abspielen, form.M_bsp,
                                                    form.RG_klapp->knopf(0), form.RG_klapp->knopf(1),
                                                    form.findChild<QWidget*>(QStringLiteral("B_vorhersage")),
                                                    form.findChild<QWidget*>(qText(fenster::grenzenSchalter)),
                                                    form.findChild<QWidget*>(qText(fenster::uebungSchalter)),
                                                    form.findChild<QWidget*>(qText(fenster::uebungZurueck)),
                                                    form.findChild<QWidget*>(qText(fenster::uebungWeiter)),
                                                    form.findChild<QWidget*>(QStringLiteral("B_pruefen"))};
    QObject::connect(qApp, &QApplication::focusChanged, rahmen_, [rahmen = rahmen_, mit_rahmen](QWidget*, QWidget* neu) {
        const bool gerahmt = neu && std::find(mit_rahmen.begin(), mit_rahmen.end(), neu) != mit_rahmen.end();
        rahmen->setWidget(gerahmt ? neu : nullptr);
    });

    // Opening the example list, Qt tells the current item before the list shows, while
    // a screen reader still ignores it, and then the list alone ("Liste mit 4
    // Einträgen"): the item is told again once the list has the focus.
    QObject::connect(qApp, &QApplication::focusChanged, form.CB_bsp, [box = form.CB_bsp](QWidget*, QWidget* neu) {
        QAbstractItemView* liste = box->view();
        if (neu != liste || !QAccessible::isActive())
            return;
        QTimer::singleShot(0, liste, [liste] {
            const QModelIndex eintrag = liste->currentIndex();
            if (!liste->hasFocus() || !eintrag.isValid())
                return;
            // A list's child is its row.
            QAccessibleEvent fokus(liste, QAccessible::Focus);
            fokus.setChild(eintrag.row());
            QAccessible::updateAccessibility(&fokus);
        });
    });

    uhr_.start();
    meldewecker_.setSingleShot(true);
    QObject::connect(&meldewecker_, &QTimer::timeout, &meldewecker_, [this] {
        if (meldetakt_.faellig(uhr_.elapsed()))
            melden();
    });
    sprechwecker_.setSingleShot(true);
    QObject::connect(&sprechwecker_, &QTimer::timeout, &sprechwecker_, [this] { sprechen(); });
    // Starting and stopping change no picture; they are told all the same.
    QObject::connect(form.B_abspielen, &QPushButton::toggled, &sprechwecker_, [this] { neuGezeichnet(); });
}

Zugaenglichkeit::~Zugaenglichkeit()
{
    instanzen.erase(std::remove(instanzen.begin(), instanzen.end(), this), instanzen.end());
    if (instanzen.empty()) {
        // Another handler installed meanwhile stays.
        const QAccessible::UpdateHandler aktuell = QAccessible::installUpdateHandler(vorheriger_handler);
        if (aktuell != &filtern)
            QAccessible::installUpdateHandler(aktuell);
        vorheriger_handler = nullptr;
    }
}

bool Zugaenglichkeit::istPanel(const QObject* o) const
{
    return std::any_of(panels_.begin(), panels_.end(), [o](const QPointer<QWidget>& p) { return p == o; });
}

void Zugaenglichkeit::neuGezeichnet()
{
    const std::int64_t jetzt = uhr_.elapsed();
    if (const std::optional<int> warten = meldetakt_.geaendert(jetzt))
        meldewecker_.start(*warten);
    if (const std::optional<int> warten = sprecher_.geaendert(form_.Form, jetzt))
        sprechwecker_.start(*warten);
}

QString Zugaenglichkeit::bildbeschreibung() const
{
    return qText(form_.Form.beschreibung().bild);
}

void Zugaenglichkeit::sprechen()
{
    const std::string text = sprecher_.faellig(form_.Form, uhr_.elapsed(), basis::dezimaltrenner);
    const QPointer<QWidget>& neu = ansager_[static_cast<std::size_t>(naechsterAnsager_)];
    const QPointer<QWidget>& alt = ansager_[static_cast<std::size_t>(1 - naechsterAnsager_)];
    if (text.empty() || !neu || !alt || !QAccessible::isActive())
        return;
    // A notification is spoken as it appears: the other one hidden, this one shown anew
    // with the new text.
    alt->hide();
    neu->hide();
    ansagen_[static_cast<std::size_t>(naechsterAnsager_)] = qText(text);
    neu->show();
    naechsterAnsager_ = 1 - naechsterAnsager_;
}

int Zugaenglichkeit::ansagerNummer(const QObject* o) const
{
    for (std::size_t i = 0; i < ansager_.size(); ++i)
        if (o && ansager_[i] == o)
            return static_cast<int>(i);
    return -1;
}

void Zugaenglichkeit::melden()
{
    // Without a listening tool there is nobody to tell; the first announcement once
    // one listens tells the state of then.
    if (!regler_ || !bild_ || !QAccessible::isActive())
        return;
    const int position = regler_->value();
    if (position != gemeldete_position_) {
        gemeldete_position_ = position;
        QAccessibleEvent zeit(regler_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&zeit);
    }
    const QString bild = bildbeschreibung();
    if (bild != gemeldetes_bild_) {
        gemeldetes_bild_ = bild;
        QAccessibleEvent name(bild_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
}

} // namespace kivora::desktop
