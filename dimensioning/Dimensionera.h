#pragma once
// One case sized without a window: the input rules applied to the value, then the
// calculation of the page the case is on.
//
//   Kabelfall -> Berakna; where it asks for input changes, they are made on the value
//   (Tillampa_Andringar) and the case is calculated again -> Utfall

#include "records/Kabelfall.h"
#include "dimensioning/Resultat.h"
#include "dimensioning/Utfall.h"

namespace dim {

// The changes the calculation asks for, made on the case as the window's controls make
// them: the boxes unticked, a ground box's spacing back at its first option whenever the
// ground boxes are shown again, the material and the insulation selected.
void Tillampa_Andringar(Kabelfall& fall, const Indataandringar& andringar);
// One of them; a change of what is shown alone leaves the case as it is.
void Tillampa_Andring(Kabelfall& fall, const Indataandring& andring);

Utfall Dimensionera(const Kabelfall& fall, char decimaltecken = ',');

}  // namespace dim
