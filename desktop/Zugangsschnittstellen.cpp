#include "desktop/Zugangsschnittstellen.h"

#include "core/basis/Zahlenformat.h"
#include "core/plot/Beschreibung.h"
#include "desktop/Kombifeld.h"
#include "desktop/Steuerelemente.h"
#include "desktop/Umwandlung.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <utility>
#include <vector>

namespace kivora::desktop {

namespace {

/// Track-bar positions per second: the value that assistive technology reads and
/// sets is the time in seconds.
constexpr double positionen_pro_sekunde = 50.0;

/// Set while the track bar's value is set through its interface: that change is sent
/// as a value event. Every other value change is not: a screen reader speaks a value
/// event as a bare number (with its own decimal point), and the announcement tells
/// the time with a(t) instead.
bool eigenes_wertereignis = false;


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

/// A widget whose name is asked of its owner each time (the drawing area, which says
/// what the picture shows; the notification, which says the last announcement).
class BenannterZugang : public QAccessibleWidget {
public:
    BenannterZugang(QWidget* w, QAccessible::Role rolle, std::function<QString()> name)
        : QAccessibleWidget(w, rolle), name_(std::move(name))
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return name_();
        return QAccessibleWidget::text(t);
    }

private:
    std::function<QString()> name_;
};

/// The track bar: its value is the time in seconds, its description the time as text
/// (the interface has no value text of its own).
class ReglerZugang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ReglerZugang(QSlider* s) : QAccessibleWidget(s, QAccessible::Slider) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return qText(plot::Zeittext(regler()->value(), basis::dezimaltrenner));
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return regler()->value() / positionen_pro_sekunde; }
    /// As dragging the thumb there: the change event fires when the position differs.
    void setCurrentValue(const QVariant& v) override
    {
        // The caller hears of its own change; a step by key or by playing is told by
        // the announcement alone.
        eigenes_wertereignis = true;
        regler()->setValue(qRound(v.toDouble() * positionen_pro_sekunde));
        eigenes_wertereignis = false;
    }
    QVariant maximumValue() const override { return regler()->maximum() / positionen_pro_sekunde; }
    QVariant minimumValue() const override { return regler()->minimum() / positionen_pro_sekunde; }
    QVariant minimumStepSize() const override { return regler()->singleStep() / positionen_pro_sekunde; }

private:
    QSlider* regler() const { return static_cast<QSlider*>(widget()); }
};

/// The play button: a push button that can be checked, checked while t plays. (Qt makes
/// a checkable push button a check box.) Its action presses it, as a click does. A toggle
/// is read the same way in the role of a check box, checked while its mode is on.
class AbspielZugang : public QAccessibleWidget {
public:
    AbspielZugang(QPushButton* b, QAccessible::Role rolle) : QAccessibleWidget(b, rolle) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = knopf()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return knopf()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // The caller gets its answer at once; the press runs from the event loop.
        QTimer::singleShot(0, knopf(), [k = QPointer<QPushButton>(knopf())] {
            if (k && k->isVisible())
                k->click();
        });
    }

private:
    QPushButton* knopf() const { return static_cast<QPushButton*>(widget()); }
};

/// The example box keeps its name while an item is chosen (Qt's own box takes the
/// item's text for its name on Linux); the item is its value. Children as Qt's own:
/// the list, then the editable field.
class KombiZugang : public QAccessibleWidget {
public:
    explicit KombiZugang(QComboBox* b) : QAccessibleWidget(b, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.editable = box()->isEditable();
        return s;
    }
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int i) const override
    {
        if (i == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (i == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (kind && child(i) == kind)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (box()->lineEdit() && box()->lineEdit()->rect().contains(box()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()}; }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction())
            return;
        QTimer::singleShot(0, box(), [b = QPointer<QComboBox>(box())] {
            if (b)
                b->view()->isVisible() ? b->hidePopup() : b->showPopup();
        });
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

} // namespace

QAccessibleInterface* labelZugang(KlassikLabel* label)
{
    return new LabelZugang(label);
}

QAccessibleInterface* listeZugang(QAbstractItemView* liste, KlassikComboBox* box)
{
    return new ListeZugang(liste, box);
}

QAccessibleInterface* kombiZugang(QComboBox* box)
{
    return new KombiZugang(box);
}

QAccessibleInterface* reglerZugang(QSlider* regler)
{
    return new ReglerZugang(regler);
}

bool eigenesWertereignis()
{
    return eigenes_wertereignis;
}

QAccessibleInterface* abspielZugang(QPushButton* knopf)
{
    return new AbspielZugang(knopf, QAccessible::Button);
}

QAccessibleInterface* umschalterZugang(QPushButton* knopf)
{
    return new AbspielZugang(knopf, QAccessible::CheckBox);
}

QAccessibleInterface* bildZugang(QWidget* bild, std::function<QString()> name)
{
    return new BenannterZugang(bild, QAccessible::Graphic, std::move(name));
}

QAccessibleInterface* ansageZugang(QWidget* ansager, std::function<QString()> name)
{
    return new BenannterZugang(ansager, QAccessible::Notification, std::move(name));
}

} // namespace kivora::desktop
