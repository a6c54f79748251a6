/*
 * Replays a recorded drawing through a Canvas and its sink into a QPainter on a QSvgGenerator,
 * which turns the operations into SVG on the given device.
 */
#include "tools/SvgExport.h"

#include "core/canvas/Canvas.h"
#include "desktop/Hauptfenster.h"
#include "desktop/MalerSenke.h"
#include "desktop/Umwandlung.h"

#include <QPainter>
#include <QSvgGenerator>

#include <optional>

namespace kivora::export_ {

bool alsSvg(const canvas::Aufzeichnung& zeichnung, QIODevice& ziel)
{
    const QRect flaeche = desktop::Hauptfenster::zeichenflaeche;
    QSvgGenerator svg;
    svg.setOutputDevice(&ziel);
    svg.setSize(flaeche.size());
    svg.setViewBox(flaeche);
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("KIVORA_2"));
    svg.setDescription(desktop::qText(katalog::Text::SvgBeschreibung));
    std::optional<QPainter> maler;
    desktop::MalerSenke senke([&]() -> QPainter& {
        // The painter is opened when the sink first asks for it, and later requests get the same
        // one.
        if (!maler) {
            maler.emplace(&svg);
            maler->setRenderHint(QPainter::Antialiasing, false);
            maler->setRenderHint(QPainter::TextAntialiasing, false);
        }
        return *maler;
    });
    {
        canvas::Canvas c;
        c.binden(&senke);
        zeichnung.abspielen(c);
        c.binden(nullptr);
    }
    // Ending the painter makes the generator write out the document, so this comes after the
    // replay.
    if (maler)
        maler->end();
    return !zeichnung.operationen().empty();
}

} // namespace kivora::export_
