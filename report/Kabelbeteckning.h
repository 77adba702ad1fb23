#pragma once
// The number of cables in parallel and the cable's designation, as the sketch and the
// report lines write them.

#include "dimensioning/Utfall.h"

#include <string>

namespace dim {

struct Kabelbeteckning {
    double P = 1;              // cables in parallel, 1 or more
    std::string prefix;        // "Enkel kabel " or " 3// kablar"
    std::string beteckning;    // " 95/ 50 mm²  Cu/Cu  PVC"
    std::string paralleltext;  // " 3//  95/ 50 mm²  Cu/Cu  PVC"
    // Page 1 found no area that suffices: the area in the state is only the largest one
    // tried, so there is no cable to name.
    bool ingen_area = false;
};

// Reads the count as the calculation does; a count it takes for one cable reads as one cable.
// Forbered_Fallet_For_Rapport has already put "1" into Paraledn for such a count.
Kabelbeteckning Las_Kabelbeteckning(const Utfall& u);

}  // namespace dim
