/*
 * Turns the window's description into live widgets in a single pass. For an entry, the parent is
 * looked up by object name, anlegen() picks the widget class by kind and sets what is specific to
 * it, and the loop then adds name, font and visibility. Since children find their parents by name,
 * the naming step and the order of the description hold the nesting together.
 */
#include "desktop/Steuerelementfabrik.h"

#include "core/fenster/Aufbau.h"
#include "desktop/Kombifeld.h"
#include "desktop/Steuerelemente.h"
#include "desktop/Umwandlung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QStringList>

#include <optional>

namespace kivora::desktop {

namespace {

/// The widget of one entry, made under `eltern`; nullptr for a kind not made here.
/// `fenstertext`: the window's text colour, which a coloured radio group writes in.
QWidget* anlegen(const fenster::Steuerelement& s, QWidget* eltern, const QColor& fenstertext)
{
    using fenster::Art;
    // A stored rectangle takes precedence over the current one; the push button's text below
    // follows the same rule.
    const QRect lage = qRechteck(s.gespeichert.value_or(s.lage));
    const std::optional<QColor> farbe = s.farbe ? std::optional(qFarbe(*s.farbe)) : std::nullopt;
    QStringList eintraege;
    for (const std::string& e : s.eintraege)
        eintraege << qText(e);
    switch (s.art) {
    case Art::Zeichenflaeche:
        return new Bildflaeche(eltern, lage);
    case Art::Knopf: {
        auto* b = new QPushButton(qText(s.gespeicherterText.empty() ? s.text : s.gespeicherterText), eltern);
        b->setGeometry(lage);
        b->setAutoDefault(true); // Enter clicks the button that has the focus
        return b;
    }
    case Art::Panel:
        return new KlassikPanel(eltern, lage, farbe);
    case Art::Label:
        return new KlassikLabel(eltern, lage, qText(s.text), s.umbruch, farbe);
    case Art::Kombifeld:
        return new KlassikComboBox(eltern, lage, s.eintraege);
    case Art::Radiogruppe: {
        auto* g = new KlassikRadioGroup(eltern, lage, eintraege);
        if (farbe)
            g->farbenSetzen(*farbe, fenstertext);
        return g;
    }
    case Art::Memo: {
        auto* m = new KlassikMemo(eltern, lage);
        if (farbe) {
            QPalette p = m->palette();
            // A text edit fills its viewport with Base, so setting Window would not colour the
            // memo.
            p.setColor(QPalette::Base, *farbe);
            m->setPalette(p);
        }
        return m;
    }
    case Art::Zeitregler: {
        auto* r = new QSlider(Qt::Horizontal, eltern);
        r->setGeometry(lage);
        // A QSlider starts with the range 0 to 99, and setValue() clamps to whatever range is set,
        // so the core's limits must be in place before a position is chosen.
        r->setRange(fenster::zeitbereich.anfang, fenster::zeitbereich.ende);
        r->setSingleStep(fenster::zeitbereich.zeilenschritt);
        r->setPageStep(fenster::zeitbereich.seitenschritt);
        r->setTickPosition(QSlider::NoTicks);
        r->setCursor(Qt::SizeHorCursor);
        return r;
    }
    case Art::Abspielknopf:
        // The play button is not made here.
        return nullptr;
    case Art::Umschalter: {
        auto* b = new QPushButton(qText(s.text), eltern);
        b->setGeometry(lage);
        // Checkable is also what the accessibility factory tests before it treats a button as a
        // toggle.
        b->setCheckable(true);
        b->setAutoDefault(true);
        return b;
    }
    case Art::Eingabefeld: {
        auto* e = new QLineEdit(eltern);
        e->setGeometry(lage);
        return e;
    }
    case Art::Formelfeld: {
        auto* f = new QLineEdit(eltern);
        f->setGeometry(lage);
        f->setMaxLength(fenster::formelfeldZeichen);
        return f;
    }
    case Art::Meldung:
    case Art::Fehlerzeile: {
        auto* l = new QLabel(eltern);
        l->setGeometry(lage);
        l->setWordWrap(true);
        // QLabel centres its text vertically by default; aligned to the top, a short message
        // starts at the upper edge.
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (s.art == Art::Fehlerzeile) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, qFarbe(fenster::fehlerfarbe));
            l->setPalette(p);
        }
        return l;
    }
    }
    return nullptr;
}

} // namespace

void steuerelementeAnlegen(QWidget& fenster)
{
    const QColor fenstertext = fenster.palette().color(QPalette::WindowText);
    // In the description's order, parents before their children: a later widget lies
    // in front of an earlier one, as in the classic window.
    for (const fenster::Steuerelement& s : fenster::Fensteraufbau()) {
        // A parent listed after its child would not be found here, and the child would be created
        // without a parent, as a window of its own.
        QWidget* eltern = s.eltern.empty() ? &fenster : fenster.findChild<QWidget*>(qText(s.eltern));
        if (QWidget* w = anlegen(s, eltern, fenstertext)) {
            // Later lookups depend on this name: those of child entries in this loop and those of
            // the code that wires the widgets.
            w->setObjectName(qText(s.name));
            if (s.schrift == fenster::Schriftrolle::Standard)
                w->setFont(standardSchrift());
            // The explicit hide() is needed because a child not hidden this way appears along with
            // its parent.
            if (!s.sichtbar)
                w->hide();
        }
    }
}

} // namespace kivora::desktop
