#include "desktop/Steuerelemente.h"

#include "core/basis/Umbruch.h"
#include "core/fenster/Aufbau.h"
#include "core/fenster/Beispielfeld.h"
#include "desktop/Umwandlung.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <vector>

namespace kivora::desktop {

constexpr int standardPixel = fenster::schriftgroesse;

void schriftenEinrichten()
{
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
void farbeSetzen(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::Base, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// ---------------------------------------------------------------------------
// What the classic controls tell assistive technology. Qt owns every interface made
// here: the factory's result and each registered item interface.

/// A label is a static text whose name is its text, runs of spaces as one.
class LabelZugang : public QAccessibleWidget {
public:
    explicit LabelZugang(KlassikLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const KlassikLabel*>(widget())->Caption().simplified();
        return QAccessibleWidget::text(t);
    }
};

/// One item of the combo box's list. Its action picks the item as a click in the list
/// does: the example changes and the change event fires once.
class EintragZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EintragZugang(KlassikComboBox* box, int zeile) : box_(box), zeile_(zeile) {}

    bool isValid() const override { return box_ && zeile_ < box_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        if (!box_)
            return nullptr;
        // The open list is a window of its own.
        return (box_->view()->isVisible() ? box_->view()->window() : box_->window())->windowHandle();
    }
    QAccessibleInterface* parent() const override
    {
        return box_ ? QAccessible::queryAccessibleInterface(box_->view()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && box_ ? box_->itemText(zeile_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!box_ || !box_->view()->isVisible())
            return {};
        const QAbstractItemView* v = box_->view();
        const QRect r = v->visualRect(v->model()->index(zeile_, box_->modelColumn()));
        return {v->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!box_)
            return s;
        s.selectable = true;
        s.selected = box_->ItemIndex() == zeile_;
        s.invisible = !box_->view()->isVisible();
        // The open list's current item has the focus: a screen reader speaks it as the
        // arrows move through the list.
        const QAbstractItemView* v = box_->view();
        s.focusable = true;
        s.focused = v->isVisible() && v->hasFocus() && v->currentIndex().row() == zeile_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !box_)
            return;
        // The caller gets its answer at once; the pick runs from the event loop, as a
        // click does, so that a dialog it may open does not hold the caller.
        QTimer::singleShot(0, box_, [box = box_, zeile = zeile_] {
            if (box->view()->isVisible())
                box->hidePopup();
            box->waehlen(zeile);
        });
    }

private:
    QPointer<KlassikComboBox> box_;
    int zeile_;
};

/// The combo box's list: one item per entry, whether the list is open or not.
class ListeZugang : public QAccessibleWidget {
public:
    ListeZugang(QAbstractItemView* liste, KlassikComboBox* box) : QAccessibleWidget(liste, QAccessible::List), box_(box)
    {
    }
    ~ListeZugang() override
    {
        for (const QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return box_ ? box_->count() : 0; }
    QAccessibleInterface* child(int i) const override
    {
        if (i < 0 || i >= childCount())
            return nullptr;
        if (ids_.size() <= static_cast<std::size_t>(i))
            ids_.resize(static_cast<std::size_t>(i) + 1, 0);
        QAccessible::Id& id = ids_[static_cast<std::size_t>(i)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new EintragZugang(box_, i));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == kind)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* k = child(i); k->rect().contains(x, y))
                return k;
        return nullptr;
    }

private:
    QPointer<KlassikComboBox> box_;
    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* zugangFabrik(const QString&, QObject* o)
{
    if (auto* l = dynamic_cast<KlassikLabel*>(o))
        return new LabelZugang(l);
    if (auto* g = qobject_cast<KlassikRadioGroup*>(o))
        return new QAccessibleWidget(g, QAccessible::Grouping);
    if (auto* liste = qobject_cast<QAbstractItemView*>(o))
        for (QObject* p = liste->parent(); p; p = p->parent())
            if (auto* box = qobject_cast<KlassikComboBox*>(p))
                return box->view() == liste ? new ListeZugang(liste, box) : nullptr;
    return nullptr;
}

void zugangEinrichten()
{
    static const bool einmal = [] {
        QAccessible::installFactory(&zugangFabrik);
        return true;
    }();
    (void)einmal;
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
    if (toPlainText() != zeilen_.join(QLatin1Char('\n')))
        anzeigen();
}

void KlassikMemo::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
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
    const QSignalBlocker sperre(this);
    setPlainText(zeilen_.join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------------------

namespace {

/// Characters (code points) of `text` before UTF-16 position `stelle`.
int zeichenBis(const QString& text, int stelle)
{
    return static_cast<int>(text.left(stelle).toUcs4().size());
}

/// UTF-16 position of character (code point) `zeichen` of `text`.
int stelleVon(const QString& text, int zeichen)
{
    int i = 0;
    for (int k = 0; k < zeichen && i < text.size(); ++k)
        i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return i;
}

} // namespace

KlassikComboBox::KlassikComboBox(QWidget* parent, QRect lage, const std::vector<std::string>& eintraege)
    : QComboBox(parent), eintraege_(eintraege)
{
    zugangEinrichten();
    setGeometry(lage);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    for (const std::string& e : eintraege_)
        addItem(qText(e));
    setItemIndex(-1);
    // `activated` and `textEdited` come only from the user, one per action; the
    // index and text changes that a pick also causes are not listened to.
    connect(this, &QComboBox::activated, this, [this](int i) {
        index_ = i;
        standMerken();
        emit geaendert();
    });
    QLineEdit* feld = lineEdit();
    connect(feld, &QLineEdit::textEdited, this, &KlassikComboBox::textBearbeitet);
    // The field's state before the next edit: taken when a key or an input method's
    // event comes (the field moves its caret before it reports the edit), and after
    // each move of the caret or change of the selection between events (the mouse).
    connect(feld, &QLineEdit::cursorPositionChanged, this, [this] {
        if (ereignisTiefe_ == 0)
            standMerken();
    });
    connect(feld, &QLineEdit::selectionChanged, this, [this] {
        if (ereignisTiefe_ == 0)
            standMerken();
    });
    feld->installEventFilter(this);
}

bool KlassikComboBox::eventFilter(QObject* o, QEvent* e)
{
    // Keys and an input method may talk to the field itself; through the box, the
    // box's own handlers below hand the events to the field.
    if (o == lineEdit() && e->type() == QEvent::InputMethod) {
        eingabemethode(*static_cast<QInputMethodEvent*>(e), [o, e] { o->event(e); });
        return true;
    }
    if (o == lineEdit() && e->type() == QEvent::KeyPress) {
        bool behandelt = false;
        ereignis([o, e, &behandelt] { behandelt = o->event(e); });
        return behandelt;
    }
    return QComboBox::eventFilter(o, e);
}

void KlassikComboBox::keyPressEvent(QKeyEvent* e)
{
    ereignis([this, e] { QComboBox::keyPressEvent(e); });
}

void KlassikComboBox::inputMethodEvent(QInputMethodEvent* e)
{
    eingabemethode(*e, [this, e] { QComboBox::inputMethodEvent(e); });
}

void KlassikComboBox::ereignis(const std::function<void()>& anwenden)
{
    standMerken();
    ++ereignisTiefe_;
    anwenden();
    --ereignisTiefe_;
    standMerken();
}

void KlassikComboBox::eingabemethode(const QInputMethodEvent& e, const std::function<void()>& anwenden)
{
    // An edit that the event causes while a composition is shown (the field drops its
    // selection when one starts) is not committed: it neither completes nor fires.
    komponiert_ = !e.preeditString().isEmpty();
    const bool nachholen = !komponiert_ && verpasst_;
    const int vorher = bearbeitungen_;
    ereignis(anwenden);
    if (komponiert_)
        return;
    verpasst_ = false;
    // The composition ended without a commit (cancelled) but had changed the field.
    if (nachholen && bearbeitungen_ == vorher)
        bearbeitet(lineEdit()->text(), lineEdit()->cursorPosition(), false);
}

void KlassikComboBox::standMerken()
{
    vorherLaenge_ = static_cast<int>(lineEdit()->text().size());
    vorherAuswahl_ = static_cast<int>(lineEdit()->selectedText().size());
}

void KlassikComboBox::setItemIndex(int i)
{
    const QSignalBlocker sperre(this);
    const fenster::Feldstand f = fenster::feldMitEintrag(eintraege_, i);
    index_ = f.itemIndex;
    setCurrentIndex(f.itemIndex);
    const QString text = qText(f.text);
    setEditText(text);
    lineEdit()->setCursorPosition(stelleVon(text, f.ende));
    standMerken();
}

void KlassikComboBox::textBearbeitet(const QString& text)
{
    if (komponiert_) {
        verpasst_ = true;
        return;
    }
    bearbeitet(text, lineEdit()->cursorPosition(), text.size() > vorherLaenge_ - vorherAuswahl_);
}

void KlassikComboBox::bearbeitet(const QString& text, int cursor, bool eingefuegt)
{
    const fenster::Feldstand f =
        fenster::feldBearbeitet(eintraege_, text.toStdString(), zeichenBis(text, cursor), eingefuegt);
    ++bearbeitungen_;
    index_ = f.itemIndex;
    {
        const QSignalBlocker sperre(this);
        QLineEdit* feld = lineEdit();
        const QString neu = qText(f.text);
        // The list follows the item, so that Down goes on from it; it shows the
        // item's text, which the field then replaces by the core's.
        if (f.itemIndex >= 0 && currentIndex() != f.itemIndex)
            setCurrentIndex(f.itemIndex);
        if (feld->text() != neu)
            feld->setText(neu);
        const int anfang = stelleVon(neu, f.anfang), ende = stelleVon(neu, f.ende);
        if (ende > anfang)
            feld->setSelection(anfang, ende - anfang);
        else if (feld->cursorPosition() != anfang || feld->hasSelectedText())
            feld->setCursorPosition(anfang);
    }
    standMerken();
    emit geaendert();
}

void KlassikComboBox::tippen(const QString& text)
{
    lineEdit()->setText(text);
    bearbeitet(text, static_cast<int>(text.size()), !text.isEmpty());
}

void KlassikComboBox::waehlen(int i)
{
    {
        const QSignalBlocker sperre(this);
        setCurrentIndex(i);
    }
    emit activated(i);
}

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
        gruppe_->addButton(k, i);
        knoepfe_ << k;
        k->installEventFilter(this);
    }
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
        const int oben = 4 + innen * i / n;
        const int unten = 4 + innen * (i + 1) / n;
        knoepfe_[i]->setGeometry(8, oben, width() - 16, unten - oben);
    }
}

} // namespace kivora::desktop
