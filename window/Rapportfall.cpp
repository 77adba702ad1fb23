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
    f.T.Area_Aterledare = Area_Aterledare(f.Ledning.valtIndex(), f.Material.valtIndex(), f.Isol.valtIndex(),
                                          f.Isolberor.ikryssad(), f.T.Kabelarea);
    return f.Las_Utfall();
}

}  // namespace dim
