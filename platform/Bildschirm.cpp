/*
 * Answers screen size and centring, and switches the application's pointer, remembering the last
 * choice in `zeiger`.
 */
#include "Bildschirm.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace kivora::platform {

namespace {
std::optional<QSize> vorgegeben;
Mauszeiger zeiger = Mauszeiger::Standard;
} // namespace

QSize Bildschirmgroesse()
{
    if (vorgegeben)
        return *vorgegeben;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

void bildschirmgroesseVorgeben(std::optional<QSize> groesse)
{
    vorgegeben = groesse;
}

QPoint zentriert(QSize bildschirm, QSize fenster)
{
    // On 1024x768 an 800x600 window lands at (112, 70); one larger than the screen gets negative
    // coordinates.
    return {(bildschirm.width() - fenster.width()) / 2, (bildschirm.height() - 28 - fenster.height()) / 2};
}

void mauszeigerSetzen(Mauszeiger z)
{
    // Qt stacks override cursors: skipping repeats keeps one push per restore, so a single
    // `Standard` ends the hourglass.
    if (z == zeiger)
        return;
    if (z == Mauszeiger::Sanduhr)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
    zeiger = z;
}

Mauszeiger mauszeiger()
{
    return zeiger;
}

} // namespace kivora::platform
