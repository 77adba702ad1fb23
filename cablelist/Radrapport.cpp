#include "cablelist/Radrapport.h"

#include "dimensioning/Rapportregel.h"

namespace dim {

Utfall Rapportens_Utfall(Radinmatning rad)
{
    // The change calculates, and the results then are those of the case as it stands.
    if (Forbered_For_Rapport(rad.fall)) rad.beraknat = rad.fall;
    return Dimensionera(rad);
}

}  // namespace dim
