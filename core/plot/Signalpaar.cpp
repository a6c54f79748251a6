/*
 * Maps the example number in `bild` to one of four pair objects shared by all callers, who borrow
 * the pointer and must test it for null.
 */
#include "core/plot/Signalpaar.h"

#include "core/plot/Beispielpaar.h"
#include "core/plot/Formelpaar.h"
#include "core/plot/Zustand.h"
#include "core/signale/Eigene.h"

namespace kivora::plot {

const std::vector<signale::Impuls>& Signalpaar::impulse(int) const
{
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<signale::Impuls> keine;
    return keine;
}

const Signalpaar* paarFuer(std::uint8_t bsp_nr)
{
    static const Beispielpaar beispiel1(1), beispiel2(2), beispiel3(3);
    static const Formelpaar eigene(signale::eigenePaarsignale, eigene_nr, true);
    switch (bsp_nr) {
    case 1: return &beispiel1;
    case 2: return &beispiel2;
    case 3: return &beispiel3;
    case eigene_nr: return &eigene;
    default: return nullptr;
    }
}

const Signalpaar* aktuellesPaar()
{
    return paarFuer(bild.bsp_nr);
}

} // namespace kivora::plot
