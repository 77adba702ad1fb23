#pragma once
// Grouping factor on ladders or wire mesh, written into SFakt.

#include "common/Varde.h"
#include "records/Berakningstillstand.h"
#include "records/Indata.h"

namespace dim {

void LFakt_stege(const Berakningstillstand& t, const Indata& in, Varde& SFakt);

}  // namespace dim
