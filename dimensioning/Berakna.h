#pragma once
// The single entry point of every calculation, in the mode of the page shown: page 0 the
// current value and allowed device setting of a typed area, page 1 the smallest standard
// area for a typed device setting.
//
// the case (Kabelfall) -> Lagsta_Strom over the ticked variants (page 1: once per tried area)
//   -> result texts and box colours (Resultat), factors and winner in Berakningstillstand.

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"
#include "dimensioning/Resultat.h"

namespace dim {

// r holds what the result boxes show now and receives the new texts. A non-empty return
// means the calculation wrote nothing: the window applies the changes, which recalculates.
Indataandringar Berakna(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, char decimaltecken);

// The changes Berakna would ask for first, without calculating.
Indataandringar Berakna_Andringar(const Berakningstillstand& t, const Kabelfall& fall);

}  // namespace dim
