/*
 * Judges typed numbers by a strict reading and returns an empty string or a hint.
 */
#include "window/Inmatningsregler.h"

#include "common/Talgrammatik.h"

#include <cmath>

namespace dim {

std::string Talregel(const std::string& text)
{
    const std::optional<double> v = Las_Strikt_Tal(text, Talform::Ruta);
    return v && *v > 0 ? std::string() : Talfel;
}

std::string Antalsregel(const std::string& text)
{
    const std::optional<double> v = Las_Strikt_Tal(text, Talform::Ruta);
    // 2.5 gets the hint, since its floor is 2.
    return v && *v >= 1 && *v == std::floor(*v) ? std::string() : Antalsfel;
}

}  // namespace dim
