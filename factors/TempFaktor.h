#pragma once
// Ambient air temperature factor, and the ground temperature, soil resistivity and depth
// factors when a ground installation is ticked. Results are the 16-bit integer 1 (not
// computed) or a 32-bit float from a table.

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"

namespace dim {

void Temp_Faktor(Berakningstillstand& t, const Kabelfall& fall);

}  // namespace dim
