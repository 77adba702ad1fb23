#pragma once
// Grouping factor on ladders or wire mesh, written into SFakt.

#include "common/Varde.h"
#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"

namespace dim {

void LFakt_stege(const Berakningstillstand& t, const Kabelfall& fall, Varde& SFakt);

}  // namespace dim
