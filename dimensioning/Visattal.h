#pragma once
// The number a result box shows, as a number: the value rounded to the significant digits
// its text keeps (7 for a 32-bit float, 15 otherwise). Where the calculation hands a shown
// figure on, it hands on this, so that no result depends on whether it was read back from
// the text.

#include "common/Varde.h"

namespace dim {

// Infinity and NaN, which a box shows as "INF" and "NaN", read as 0 as their texts do; a
// value that rounds past the largest number reads as infinity, as its text does.
double Visat_Tal(const Varde& v);

}  // namespace dim
