#pragma once
// Page 1: the smallest standard conductor area whose current value per cable reaches what
// the typed protective-device setting requires.

#include "records/Berakningstillstand.h"
#include "records/Indata.h"
#include "dimensioning/Resultat.h"

namespace dim {

// Leaves the requirement in Skydd_Varde, the area found in ResText as a bare number (empty
// when none is high enough) and the search results of the last area tried. A non-empty
// return is the list of input changes that must come first; t and r are then untouched.
Indataandringar Berakna_Area(Berakningstillstand& t, const Indata& in, Resultat& r, char decimaltecken);

}  // namespace dim
