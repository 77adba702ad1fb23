#include "window/Rapportfall.h"

#include "dimensioning/Aterledare.h"
#include "dimensioning/Rapportregel.h"
#include "window/NyOverlast.h"

namespace dim {

Utfall Forbered_Fallet_For_Rapport(NyOverlast& f)
{
    // Through the box, so that its handler runs and recalculates as the user's own edit.
    if (Kabelfall fall = f.Las_Kabelfall(); Forbered_For_Rapport(fall)) f.Paraledn.setText(fall.Paraledn);
    // Only now: the recalculation above resets the grouping counts, and the area search may
    // then settle on another area than before.
    const Kabelfall& k = f.Las_Kabelfall();
    f.T.Area_Aterledare = Area_Aterledare(k.Ledning, k.Material, k.Isol, k.Isolberor == 1, f.T.Kabelarea);
    return f.Las_Utfall();
}

}  // namespace dim
