#include "window/Rapportfall.h"

#include "dimensioning/Aterledare.h"
#include "dimensioning/Parallella.h"
#include "window/NyOverlast.h"

namespace dim {

Utfall Forbered_Fallet_For_Rapport(NyOverlast& f)
{
    if (Antal_Parallella(f.Paraledn.text()) <= 1) f.Paraledn.setText("1");
    // Only now: the recalculation above resets the grouping counts, and the area search may
    // then settle on another area than before.
    f.T.Area_Aterledare = Area_Aterledare(f.Ledning.valtIndex(), f.Material.valtIndex(), f.Isol.valtIndex(),
                                          f.Isolberor.ikryssad(), f.T.Kabelarea);
    return f.Las_Utfall();
}

}  // namespace dim
