#include "desktop/Steuerelemente.h"

#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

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
