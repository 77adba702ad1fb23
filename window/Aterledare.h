#pragma once
// The area of the return conductor (neutral or concentric), written after the slash in
// the cable designation: a reduced one from the standard lists for a multi-core cable of
// 16 mm² or more that is not all aluminium, the conductor area itself for everything else.

#include "common/Varde.h"

namespace dim {

class NyOverlast;

Varde Area_Aterledare(const NyOverlast& f);

}  // namespace dim
