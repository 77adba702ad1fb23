#pragma once
// Cables that can only hang in air (the twisted aerial cable ALUS, and bare conductors)
// force the window's own inputs: every other installation box unticked, and for ALUS the
// material "Al/Al" and the insulation "PEX/EPR". These are the changes the calculation hands
// back to the window instead of computing over inputs that are about to change.

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"
#include "dimensioning/Resultat.h"

namespace dim {

// Empty when "hängkabel, isolator" is not ticked, the cable can hang elsewhere too, or no
// input would really change. Otherwise: the unticks of the boxes that are ticked, the four
// visibility procedures, and for ALUS the material and insulation selections.
Indataandringar Andringar_Hangkabel(const Berakningstillstand& t, const Kabelfall& fall);

// The ALUS material and insulation, or nothing when both are already selected.
Indataandringar Andringar_ALUS(const Kabelfall& fall);

}  // namespace dim
