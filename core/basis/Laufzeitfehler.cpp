/*
 * Gathers the throws behind the run-time checks in plain functions, each raising one error class
 * whose constructor fetches its text.
 */
#include "core/basis/Laufzeitfehler.h"

namespace kivora::basis {

void ueberlaufMelden()
{
    throw UeberlaufFehler();
}

void bereichMelden()
{
    throw BereichsFehler();
}

void gleitkommaUngueltigMelden()
{
    throw GleitkommaUngueltig();
}

void gleitkommaUeberlaufMelden()
{
    throw GleitkommaUeberlauf();
}

void divisionDurchNullMelden()
{
    throw GleitkommaDivisionDurchNull();
}

} // namespace kivora::basis
