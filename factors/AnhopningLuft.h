#pragma once
// Grouping in air from the count in Luftkab: AFakt_Luft (bunched), AFakt_Vagg (single
// layer on a wall) and AFakt_Tak (single layer under a wooden ceiling).

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"

namespace dim {

void Korr_Anhopning_Luft(Berakningstillstand& t, const Kabelfall& fall);

}  // namespace dim
