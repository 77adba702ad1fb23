#pragma once
// The case as the report shows it: the report's one change of the window's case, made
// before the review or a printout draws it.

#include "dimensioning/Utfall.h"

namespace dim {

class NyOverlast;

// A count of 1 or less becomes "1" in Paraledn, which recalculates like the user's own
// edit, so that the report shows that result; the state keeps the return conductor's area
// of the result. Gives the case the window then shows.
Utfall Forbered_Fallet_For_Rapport(NyOverlast& f);

}  // namespace dim
