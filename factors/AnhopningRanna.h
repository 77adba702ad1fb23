#pragma once
// Grouping factor on perforated trays, written into RFakt.

#include "common/Varde.h"
#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"

namespace dim {

void LFakt_Ranna(const Berakningstillstand& t, const Kabelfall& fall, Varde& RFakt);

}  // namespace dim
