#pragma once
// Qt widgets that behave like the classic controls where the program depends on it:
// a bevelled panel, a label that wraps words the classic way, a memo that keeps its
// text as lines ending in CR LF, a combo box with an editable field whose change
// event fires once per user action, and a radio group. Each tells assistive technology
// what it is: the labels are static texts, the radio group a group, and the items of
// the combo box's list can be chosen through their action as with the mouse.

#include <QColor>

#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QRadioButton;

namespace kivora::desktop {

/// The standard font of the controls ("MS Sans Serif", 15 px high) in its substitute face.
QFont standardSchrift();
/// Registers the substitute faces for the classic font names, once per process.
void schriftenEinrichten();

/// A panel: filled rectangle with a raised bevel 1 px wide. Without a colour of its own
/// it shows its parent's background colour.
class KlassikPanel : public QFrame {
public:
    KlassikPanel(QWidget* parent, QRect lage, std::optional<QColor> farbe);
};

/// A label; with word wrap, lines break at spaces as in the classic toolkit: a run of
/// spaces takes room like any text, a run that reaches the right edge ends the line,
/// and a line that follows a break drops its leading spaces.
class KlassikLabel : public QWidget {
public:
    KlassikLabel(QWidget* parent, QRect lage, const QString& text, bool umbruch,
                 std::optional<QColor> farbe = std::nullopt);
    const QString& Caption() const { return text_; }
    /// The lines as drawn at the label's width.
    QStringList zeilen() const;

    static QStringList umbrechen(const QString& text, const QFontMetrics& fm, int breite);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    bool umbruch_;
};

/// A memo whose text is a list of lines; `Text()` is each line followed by CR LF.
/// It starts with one empty line; after `Clear` it has none. Tab moves the focus on
/// (it never types a tab); read-only, it still has a caret that the keys move, so that
/// its text can be read line by line.
class KlassikMemo : public QPlainTextEdit {
public:
    KlassikMemo(QWidget* parent, QRect lage);
    void Clear();
    void Add(const QString& zeile);
    QString Text() const;
    const QStringList& Lines() const { return zeilen_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void anzeigen();
    QStringList zeilen_;
};

/// A drop-down combo box with an editable field. `geaendert` fires once when the user
/// picks an item and once for every edit of the text; `ItemIndex()` is the selected
/// item or −1 while the typed text selects none. Typing a prefix of an item completes
/// it to that item and selects it. Setting the index from code fires nothing.
class KlassikComboBox : public QComboBox {
    Q_OBJECT
public:
    KlassikComboBox(QWidget* parent, QRect lage, const QStringList& eintraege);
    int ItemIndex() const { return index_; }
    void setItemIndex(int i);
    /// Acts as if the user typed `text` into the field (tests and tools).
    void tippen(const QString& text);
    /// Acts as if the user picked item `i` from the list.
    void waehlen(int i);

signals:
    void geaendert();

private:
    void textBearbeitet(const QString& text);
    int index_ = -1;
    QString vorher_;
};

/// A framed group of radio buttons in one column, no title, none selected at start.
/// `geklickt` fires when the user selects an item that was not selected.
class KlassikRadioGroup : public QFrame {
    Q_OBJECT
public:
    KlassikRadioGroup(QWidget* parent, QRect lage, const QStringList& eintraege);
    int ItemIndex() const;
    void waehlen(int i); ///< as a click by the user
    QRadioButton* knopf(int i) const;
    void farbenSetzen(const QColor& hintergrund, const QColor& schrift);

signals:
    void geklickt();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void anordnen();
    QButtonGroup* gruppe_;
    QList<QRadioButton*> knoepfe_;
};

} // namespace kivora::desktop
