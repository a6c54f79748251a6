#pragma once
// Qt widgets that behave like the classic controls where the program depends on it:
// a bevelled panel, a label that wraps words the classic way, a memo that keeps its
// text as lines ending in CR LF, a combo box with an editable field whose change
// event fires once per user action, a radio group, and the stand-in for the drawing
// area. Each tells assistive technology what it is: the labels are static texts, the
// radio group a group, and the items of the combo box's list can be chosen through
// their action as with the mouse. What a label wraps and what the example box
// completes is decided in the core (core/basis/Umbruch.h, core/fenster/Beispielfeld.h).

#include <QColor>

#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QInputMethodEvent;
class QKeyEvent;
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

/// A label; with word wrap, its lines break at its width the classic way
/// (`basis::umbrechen`), measured in its font.
class KlassikLabel : public QWidget {
public:
    KlassikLabel(QWidget* parent, QRect lage, const QString& text, bool umbruch,
                 std::optional<QColor> farbe = std::nullopt);
    const QString& Caption() const { return text_; }
    /// The lines as drawn at the label's width.
    QStringList zeilen() const;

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
    /// All lines at once: one change of the text (a screen reader hears one, not one per line).
    void Zeilen(const QStringList& zeilen);
    QString Text() const;
    const QStringList& Lines() const { return zeilen_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void anzeigen();
    QStringList zeilen_;
};

/// A drop-down combo box with an editable field. `geaendert` fires once when the user
/// picks an item and once for every committed edit of the text; `ItemIndex()` is the
/// selected item or −1 while the typed text selects none. The field's text, selection
/// and item after an edit are the core's (`fenster::feldBearbeitet`): typing at the end
/// a text that begins an item completes it. While an input method composes, nothing is
/// completed and nothing fires; its committed text counts as typed. Setting the index
/// from code fires nothing.
class KlassikComboBox : public QComboBox {
    Q_OBJECT
public:
    KlassikComboBox(QWidget* parent, QRect lage, const std::vector<std::string>& eintraege);
    int ItemIndex() const { return index_; }
    void setItemIndex(int i);
    /// Acts as if the user typed `text` over the whole field (tests and tools).
    void tippen(const QString& text);
    /// Acts as if the user picked item `i` from the list.
    void waehlen(int i);

signals:
    void geaendert();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    /// Runs `anwenden` (the field handling a key's or an input method's event) with the
    /// field's state before it taken.
    void ereignis(const std::function<void()>& anwenden);
    void textBearbeitet(const QString& text);
    void bearbeitet(const QString& text, int cursor, bool eingefuegt);
    /// Runs `anwenden` (the field handling the event) knowing whether a composition is
    /// under way; when one ends, an edit it made without a commit counts then.
    void eingabemethode(const QInputMethodEvent& e, const std::function<void()>& anwenden);
    void standMerken();

    std::vector<std::string> eintraege_;
    int index_ = -1;
    /// The field's length and selected length before the next edit, in UTF-16 units:
    /// an edit that leaves more than the unselected part inserted something.
    int vorherLaenge_ = 0;
    int vorherAuswahl_ = 0;
    bool komponiert_ = false; ///< an input method's composition is under way
    bool verpasst_ = false;   ///< the field changed during it
    int bearbeitungen_ = 0;   ///< edits handled, to tell whether an event made one
    int ereignisTiefe_ = 0;   ///< within `ereignis`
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
    /// Before the first choice the arrow keys choose too, as they do after it.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void anordnen();
    QButtonGroup* gruppe_;
    QList<QRadioButton*> knoepfe_;
};

/// Stands in for the drawing area where assistive technology reads it: paints nothing
/// and lets the mouse through, so that the window shows and does what it did without it.
class Bildflaeche : public QWidget {
public:
    Bildflaeche(QWidget* parent, QRect lage);
};

} // namespace kivora::desktop
