#pragma once
// The example box: a drop-down combo box with an editable field whose change event
// fires once per user action, as the classic control's does. What the field shows
// after an edit (the text, the completed part selected, the item it names) is decided
// in the core (core/fenster/Beispielfeld.h); this widget hands it the user's edits,
// keys and input-method compositions and shows its answer. What the box and its list
// tell assistive technology is in desktop/Zugangsschnittstellen.h.

#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

class QInputMethodEvent;
class QKeyEvent;

namespace kivora::desktop {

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

} // namespace kivora::desktop
