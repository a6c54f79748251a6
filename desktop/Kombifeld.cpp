#include "desktop/Kombifeld.h"

#include "core/fenster/Beispielfeld.h"
#include "desktop/Umwandlung.h"
#include "desktop/Zugaenglichkeit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kivora::desktop {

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

} // namespace kivora::desktop
