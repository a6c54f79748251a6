#include "desktop/Steuerelemente.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <vector>

namespace kivora::desktop {

// The classic standard font is a bitmap face whose glyphs are smaller than its 15-px
// cell suggests; the substitute face at this pixel size breaks the labels' lines
// where their runs of spaces put the breaks.
constexpr int standardPixel = 13;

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

QStringList KlassikLabel::umbrechen(const QString& text, const QFontMetrics& fm, int breite)
{
    QStringList zeilen;
    QString zeile;
    bool nachUmbruch = false;
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n) {
        int j = i;
        const bool leer = text[i] == QLatin1Char(' ');
        while (j < n && (text[j] == QLatin1Char(' ')) == leer)
            ++j;
        const QString stueck = text.mid(i, j - i);
        i = j;
        if (leer) {
            if (zeile.isEmpty() && nachUmbruch)
                continue;
            // Spaces fill the line up to its right edge; a run that reaches it ends the line.
            QString passend = zeile;
            int k = 0;
            while (k < stueck.size() && fm.horizontalAdvance(passend + QLatin1Char(' ')) <= breite) {
                passend += QLatin1Char(' ');
                ++k;
            }
            zeile = passend;
            if (k < stueck.size()) {
                zeilen << zeile;
                zeile.clear();
                nachUmbruch = true;
            }
        } else if (zeile.isEmpty() || fm.horizontalAdvance(zeile + stueck) <= breite) {
            zeile += stueck;
        } else {
            zeilen << zeile;
            zeile = stueck;
            nachUmbruch = true;
        }
    }
    if (!zeile.isEmpty() || zeilen.isEmpty())
        zeilen << zeile;
    return zeilen;
}

QStringList KlassikLabel::zeilen() const
{
    if (!umbruch_)
        return {text_};
    return umbrechen(text_, QFontMetrics(font()), width());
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

KlassikComboBox::KlassikComboBox(QWidget* parent, QRect lage, const QStringList& eintraege) : QComboBox(parent)
{
    zugangEinrichten();
    setGeometry(lage);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(eintraege);
    setItemIndex(-1);
    // `activated` and `textEdited` come only from the user, one per action; the
    // index and text changes that a pick also causes are not listened to.
    connect(this, &QComboBox::activated, this, [this](int i) {
        index_ = i;
        vorher_ = currentText();
        emit geaendert();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, &KlassikComboBox::textBearbeitet);
}

void KlassikComboBox::setItemIndex(int i)
{
    const QSignalBlocker sperre(this);
    index_ = i;
    setCurrentIndex(i);
    if (i < 0)
        setEditText(QString());
    vorher_ = currentText();
}

void KlassikComboBox::textBearbeitet(const QString& text)
{
    const bool gewachsen = text.size() > vorher_.size() && text.startsWith(vorher_);
    index_ = -1;
    for (int i = 0; i < count(); ++i) {
        const QString eintrag = itemText(i);
        if (gewachsen && !text.isEmpty() && eintrag.startsWith(text, Qt::CaseInsensitive)) {
            // Auto-completion: the field shows the whole item, the completed part selected.
            index_ = i;
            const QSignalBlocker sperre(this);
            setCurrentIndex(i);
            lineEdit()->setText(eintrag);
            lineEdit()->setSelection(static_cast<int>(text.size()), static_cast<int>(eintrag.size() - text.size()));
            break;
        }
        if (eintrag.compare(text, Qt::CaseInsensitive) == 0) {
            index_ = i;
            break;
        }
    }
    vorher_ = lineEdit()->text();
    emit geaendert();
}

void KlassikComboBox::tippen(const QString& text)
{
    lineEdit()->setText(text);
    textBearbeitet(text);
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
