/*
 * Answers the screen size from the preset value, else from the primary screen, else from the
 * layout's window size, and keeps the mouse pointer in step with the toolkit's override cursor.
 */
#include "desktop/Bildschirm.h"

#include "core/fenster/Aufbau.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace kivora::desktop {

namespace {
std::optional<QSize> vorgegeben;
Mauszeiger zeiger = Mauszeiger::Standard;
} // namespace

QSize Bildschirmgroesse()
{
    if (vorgegeben)
        return *vorgegeben;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(fenster::fensterbreite, fenster::fensterhoehe);
}

void bildschirmgroesseVorgeben(std::optional<QSize> groesse)
{
    vorgegeben = groesse;
}

void mauszeigerSetzen(Mauszeiger z)
{
    // The toolkit stacks override cursors, so repeated requests must not push or pop twice; one
    // push is matched by one restore.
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

} // namespace kivora::desktop
