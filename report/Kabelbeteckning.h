#pragma once
// The number of cables in parallel and the cable's designation, as the sketch and the
// report lines write them.

#include <string>

namespace dim {

class NyOverlast;

struct Kabelbeteckning {
    double P = 1;              // cables in parallel, 1 or more
    std::string prefix;        // "Enkel kabel " or " 3// kablar"
    std::string beteckning;    // " 95/ 50 mm²  Cu/Cu  PVC"
    std::string paralleltext;  // " 3//  95/ 50 mm²  Cu/Cu  PVC"
};

// Reads the count as the calculation does. A count of 1 or less puts "1" into Paraledn,
// which recalculates like the user's own edit; the report then shows that result. Sets
// Area_Aterledare for the area of that result.
Kabelbeteckning Las_Kabelbeteckning(NyOverlast& f);

}  // namespace dim
