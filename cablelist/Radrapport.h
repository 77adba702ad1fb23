#pragma once
// A list row's case as its page of the whole-list printout shows it, sized without a
// window: the report's one change made on the value (Forbered_For_Rapport), as the window
// makes it through its box on the row loaded into it.

#include "cablelist/Radfall.h"
#include "dimensioning/Utfall.h"

namespace dim {

Utfall Rapportens_Utfall(Radinmatning rad);

}  // namespace dim
