#pragma once
// Ground grouping: each procedure puts the resistivity factor of its method into
// VFakt_Mark and computes its grouping factor from the count and the spacing.

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"

namespace dim {

void Korr_Anhopning_Mark(Berakningstillstand& t, const Kabelfall& fall);     // directly in ground (D2)
void Korr_Anhopning_Markror(Berakningstillstand& t, const Kabelfall& fall);  // ducts in ground (D1)

}  // namespace dim
