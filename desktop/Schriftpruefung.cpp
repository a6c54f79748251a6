#include "desktop/Schriftpruefung.h"

#include "core/fenster/Aufbau.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace kivora::desktop {

namespace {

/// True when asking for `familie` gives that face itself and not a fallback: the
/// font database must list it and the resolved face must carry its name.
bool vorhanden(const QString& familie)
{
    if (!QFontDatabase::families().contains(familie, Qt::CaseInsensitive))
        return false;
    QFont f(familie);
    f.setPixelSize(fenster::schriftgroesse);
    return QFontInfo(f).family().compare(familie, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QString> schriftenHinweis()
{
    QStringList fehlend;
    for (const QString& familie : {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono")})
        if (!vorhanden(familie))
            fehlend << QStringLiteral("„%1“").arg(familie);
    if (fehlend.isEmpty())
        return std::nullopt;
    const QString welche = fehlend.size() == 1 ? QStringLiteral("Die Schriftart %1 ist").arg(fehlend.first())
                                               : QStringLiteral("Die Schriftarten %1 sind").arg(fehlend.join(QStringLiteral(" und ")));
    return welche
        + QStringLiteral(" nicht installiert; Texte erscheinen in einer Ersatzschrift oder als Kästchen. "
                         "Installieren Sie das Paket fonts-liberation2 (apt-get install fonts-liberation2)");
}

} // namespace kivora::desktop
