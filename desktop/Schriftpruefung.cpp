#include "desktop/Schriftpruefung.h"

#include "core/fenster/Aufbau.h"
#include "core/fenster/Texte.h"
#include "desktop/Umwandlung.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <string>
#include <vector>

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
    std::vector<std::string> fehlend;
    for (const QString& familie : {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono")})
        if (!vorhanden(familie))
            fehlend.push_back(familie.toStdString());
    if (fehlend.empty())
        return std::nullopt;
    return qText(fenster::Schriftenhinweis(fehlend));
}

} // namespace kivora::desktop
