#pragma once
// Grouping factor on perforated trays, written into RFakt.

#include "common/Varde.h"
#include "records/Berakningstillstand.h"
#include "records/Indata.h"

namespace dim {

void LFakt_Ranna(const Berakningstillstand& t, const Indata& in, Varde& RFakt);

}  // namespace dim
