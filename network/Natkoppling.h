#pragma once
// Between a row's conditions case and the tree: the plain row the tree reads, filled from
// the case, and the case as the tree leaves it for the row's own conditions, which then run
// unchanged on the figures carried down.

#include "network/Ledningsnat.h"
#include "network/Natrad.h"

#include "conditions/Villkorsfall.h"

#include <optional>
#include <string>

namespace dim {

// The cable, its device, its own voltage drop and loop per metre as the conditions work
// them out; Ik1 min as the case has it. The names and Ik3 max are the caller's.
Natrad Natrad_For_Fall(const Villkorsfall& v, bool harLangd, bool harStromvarde);

// None where the tree leaves the row unchecked. On a fed row Ik1 at the start is the
// feeder's at its end, and the room left for the row's own drop is the limit less the drop
// at its start, so that the voltage drop and the longest length hold along the path. A row
// that feeds others is a distribution circuit, "Matande ledning", whose "Automatiskt" is 5 s.
std::optional<Villkorsfall> Villkorsfall_I_Natet(Villkorsfall v, const Natutfall& u);

// The notice on a row that feeds others while its Krets says another kind; empty otherwise.
std::string Kretsnotis(const Villkorsfall& v, const Natutfall& u);

}  // namespace dim
