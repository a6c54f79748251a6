/*
 * Rebuilds classic controls on Qt widgets with fixed pixel geometry. The label wraps and paints
 * its own text, measuring afresh on each call, so a new font or width needs no cache update. The
 * memo treats its list of lines as the text and the Qt document as its display, with the user's
 * typing flowing back into the list. The radio group uses item indexes as button ids and sends
 * programmed choices through click(), so that they raise the same signal as the mouse.
 */
#include "desktop/Steuerelemente.h"

#include "core/basis/Umbruch.h"
#include "core/fenster/Aufbau.h"
#include "desktop/Umwandlung.h"
#include "desktop/Zugaenglichkeit.h"

#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>

#include <string>

namespace kivora::desktop {

constexpr int standardPixel = fenster::schriftgroesse;

void schriftenEinrichten()
{
    // The static's initialiser runs on the first call; later calls do nothing. standardSchrift()
    // asks for the classic family and relies on these entries where that font is not installed.
    static const bool einmal = [] {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)einmal;
}

QFont standardSchrift()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(standardPixel);
    return f;
}

namespace {
// Window is the role that autofill paints, Base the one that text and list widgets fill with; a
// plain QWidget paints neither until autofill is on.
void farbeSetzen(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::Base, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

// ---------------------------------------------------------------------------

KlassikPanel::KlassikPanel(QWidget* parent, QRect lage, std::optional<QColor> farbe) : QFrame(parent)
{
    setGeometry(lage);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    if (farbe)
        farbeSetzen(this, *farbe);
    else
        setAutoFillBackground(true); // the parent's window colour, inherited through the palette
}

// ---------------------------------------------------------------------------

KlassikLabel::KlassikLabel(QWidget* parent, QRect lage, const QString& text, bool umbruch,
                           std::optional<QColor> farbe)
    : QWidget(parent), text_(text), umbruch_(umbruch)
{
    // Registers the accessibility factory before Qt can ask for this widget's interface, since Qt
    // keeps the interface it gets first.
    zugangEinrichten();
    setGeometry(lage);
    setFont(standardSchrift());
    if (farbe)
        farbeSetzen(this, *farbe);
}

QStringList KlassikLabel::zeilen() const
{
    if (!umbruch_)
        return {text_};
    const QFontMetrics fm(font());
    QStringList zeilen;
    for (const std::string& z : basis::umbrechen(
             text_.toStdString(),
             [&fm](std::string_view s) {
                 return static_cast<double>(fm.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()))));
             },
             width()))
        zeilen << qText(z);
    return zeilen;
}

void KlassikLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    int y = 0;
    for (const QString& z : zeilen()) {
        // drawText() takes the baseline, not the top edge, hence the ascent. With ascent 12 and
        // height 15 the baselines are 12, 27 and 42.
        p.drawText(QPoint(0, y + fm.ascent()), z);
        y += fm.height();
    }
}

// ---------------------------------------------------------------------------

KlassikMemo::KlassikMemo(QWidget* parent, QRect lage) : QPlainTextEdit(parent), zeilen_{QString()}
{
    setGeometry(lage);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Typing by the user (while the memo is still editable) changes the lines too.
        if (!signalsBlocked())
            zeilen_ = toPlainText().split(QLatin1Char('\n'));
    });
}

void KlassikMemo::Clear()
{
    zeilen_.clear();
    anzeigen();
}

void KlassikMemo::Add(const QString& zeile)
{
    zeilen_ << zeile;
    anzeigen();
}

void KlassikMemo::Zeilen(const QStringList& zeilen)
{
    // Each edit in the example box sets the lines again; the same lines change nothing, and
    // sent again they would flood a screen reader with the whole text each time (Orca then
    // drops the announcements that matter).
    zeilen_ = zeilen;
    // An empty list and a single empty line both display as "", yet Text() differs for them, so
    // the list is stored before this comparison.
    if (toPlainText() != zeilen_.join(QLatin1Char('\n')))
        anzeigen();
}

void KlassikMemo::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
    // setReadOnly(true) cuts the interaction down to mouse selection and then sends this event, so
    // keyboard selection is added back here.
    if (e->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

QString KlassikMemo::Text() const
{
    QString t;
    for (const QString& z : zeilen_)
        t += z + QStringLiteral("\r\n");
    return t;
}

void KlassikMemo::anzeigen()
{
    // Without the blocker the textChanged handler would write back into the list: after Clear() it
    // would split "" into one empty line, and Text() would return "\r\n" instead of nothing.
    const QSignalBlocker sperre(this);
    setPlainText(zeilen_.join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------

Bildflaeche::Bildflaeche(QWidget* parent, QRect lage) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(lage);
}

// ---------------------------------------------------------------------------

KlassikRadioGroup::KlassikRadioGroup(QWidget* parent, QRect lage, const QStringList& eintraege)
    : QFrame(parent), gruppe_(new QButtonGroup(this))
{
    zugangEinrichten();
    setGeometry(lage);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setFont(standardSchrift());
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* k = new QRadioButton(eintraege[i], this);
        // The id equals the index, so checkedId() serves directly as ItemIndex(), -1 while nothing
        // is chosen.
        gruppe_->addButton(k, i);
        knoepfe_ << k;
        k->installEventFilter(this);
    }
    // A change of choice toggles two buttons, the old one off and the new one on; passing on just
    // the second gives one geklickt per change.
    connect(gruppe_, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an)
            emit geklickt();
    });
    anordnen();
}

int KlassikRadioGroup::ItemIndex() const
{
    return gruppe_->checkedId();
}

void KlassikRadioGroup::waehlen(int i)
{
    knoepfe_.at(i)->click();
}

QRadioButton* KlassikRadioGroup::knopf(int i) const
{
    return knoepfe_.at(i);
}

void KlassikRadioGroup::farbenSetzen(const QColor& hintergrund, const QColor& schrift)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, hintergrund);
    p.setColor(QPalette::WindowText, schrift);
    setPalette(p);
    setAutoFillBackground(true);
}

bool KlassikRadioGroup::eventFilter(QObject* o, QEvent* e)
{
    // Qt's arrows only move the focus while no button is checked; the group's arrows
    // choose the neighbour (at either end the focused item itself).
    if (e->type() != QEvent::KeyPress || gruppe_->checkedId() >= 0)
        return QFrame::eventFilter(o, e);
    const auto* taste = static_cast<QKeyEvent*>(e);
    const int i = static_cast<int>(knoepfe_.indexOf(qobject_cast<QRadioButton*>(o)));
    // Arrows on the numeric keypad carry KeypadModifier and count as plain arrows; with Shift,
    // Ctrl or Alt the key goes on to Qt.
    if (i < 0 || (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QFrame::eventFilter(o, e);
    int j = i;
    if (taste->key() == Qt::Key_Down || taste->key() == Qt::Key_Right)
        j = i + 1;
    else if (taste->key() == Qt::Key_Up || taste->key() == Qt::Key_Left)
        j = i - 1;
    else
        return QFrame::eventFilter(o, e);
    if (j < 0 || j >= knoepfe_.size())
        j = i;
    knoepfe_[j]->setFocus(Qt::TabFocusReason);
    knoepfe_[j]->click();
    // Consumes the key so that Qt does not move the focus a second time. The click has checked a
    // button, so later arrows leave at the first test above.
    return true;
}

void KlassikRadioGroup::resizeEvent(QResizeEvent*)
{
    anordnen();
}

void KlassikRadioGroup::anordnen()
{
    // Items share the inside of the frame evenly, one row each, as the classic group does.
    const int n = static_cast<int>(knoepfe_.size());
    if (n == 0)
        return;
    const int innen = height() - 8;
    for (int i = 0; i < n; ++i) {
        // Both edges come from the same formula, so the rows meet without gaps. Height 61 with two
        // items: innen is 53, and the rows run from 4 to 30 and from 30 to 57.
        const int oben = 4 + innen * i / n;
        const int unten = 4 + innen * (i + 1) / n;
        knoepfe_[i]->setGeometry(8, oben, width() - 16, unten - oben);
    }
}

} // namespace kivora::desktop
