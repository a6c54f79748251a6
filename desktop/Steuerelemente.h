#pragma once
// Qt widgets that behave like the classic controls where the program depends on it:
// a bevelled panel, a label that wraps words the classic way, a memo that keeps its
// text as lines ending in CR LF, a radio group, and the stand-in for the drawing area;
// the example box has a file of its own (desktop/Kombifeld.h). Each tells assistive
// technology what it is through the desktop's accessibility factory
// (desktop/Zugaenglichkeit.h): the labels are static texts, the radio group a group.
// What a label wraps is decided in the core (core/basis/Umbruch.h).

#include <QColor>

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
