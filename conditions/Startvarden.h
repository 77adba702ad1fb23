#pragma once
// The case as the installation's tree leaves it for a row's own conditions, so that the
// list, the conditions window and the report check a fed row alike.

#include "conditions/Villkorsfall.h"

#include <optional>

namespace dim {

// On a fed row Ik1 at the start is the feeder's at its end, and the room left for the row's
// own drop is the limit less the drop at its start, so that the voltage drop and the longest
// length hold along the path. A row that feeds others is a distribution circuit.
inline Villkorsfall Med_Startvarden(Villkorsfall v, bool matad, std::optional<double> ik1Borjan,
                                    double spanningsfallBorjan, bool fordelningskrets)
{
    if (matad) {
        v.Ik1 = ik1Borjan;
        v.MaxFall -= spanningsfallBorjan;
    }
    if (fordelningskrets) v.Krets = Kretstyp::Matande_Ledning;
    return v;
}

}  // namespace dim
