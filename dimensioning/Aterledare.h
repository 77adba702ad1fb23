#pragma once
// The area of the return conductor (neutral or concentric), written after the slash in
// the cable designation: a reduced one from the standard lists for a multi-core cable of
// 16 mm² or more that is not all aluminium, the conductor area itself for everything else.

#include "common/Varde.h"

namespace dim {

// ledning, material, isol: the list indexes; fullskarm: the box Isolberor ticked.
Varde Area_Aterledare(int ledning, int material, int isol, bool fullskarm, const Varde& kabelarea);

}  // namespace dim
