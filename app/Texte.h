#pragma once

#include <QString>
#include <QStringList>

namespace kivora::app {

extern const QString Label2Text;
extern const QString Label3Text;
extern const QString Label4Text;
extern const QString Label6Text;
extern const QString Fenstertitel;
/// Shown at start-up on a screen smaller than 1024 × 768.
extern const QString Bildschirmhinweis;
/// Dialogs of the screen capture: the confirmation, the warning when all 99 numbers
/// are taken, and the report naming the file written.
extern const QString Speicherfrage;
extern const QString KeineNummerFrei;
QString Speicherbericht(const QString& dateiname);
/// The memo's explanation of each example, one entry per line.
extern const QStringList Beispieltext1;
extern const QStringList Beispieltext2;
extern const QStringList Beispieltext3;

} // namespace kivora::app
