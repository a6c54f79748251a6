#include "SvgExport.h"

#include "TForm1.h"

#include <QSvgGenerator>

namespace kivora::export_ {

bool alsSvg(const platform::Aufzeichnung& zeichnung, QIODevice& ziel)
{
    const QRect flaeche = app::TForm1::zeichenflaeche;
    QSvgGenerator svg;
    svg.setOutputDevice(&ziel);
    svg.setSize(flaeche.size());
    svg.setViewBox(flaeche);
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("KIVORA_2"));
    svg.setDescription(QStringLiteral("Faltungsintegral a(t) = e(t) * g(t)"));
    platform::Canvas c;
    c.binden(&svg);
    zeichnung.abspielen(c);
    c.beenden();
    return !zeichnung.operationen().empty();
}

} // namespace kivora::export_
