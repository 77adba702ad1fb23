#pragma once
// The report's one change of a case, made before it is drawn: a count of 1 or less becomes
// "1" in Paraledn, through the count's input rule (the grouping counts follow it), so that
// the report shows that result. The window makes it through its box, a list row on the value.

#include "records/Kabelfall.h"

namespace dim {

// True where it changed the case, which is then sized again.
bool Forbered_For_Rapport(Kabelfall& fall);

}  // namespace dim
