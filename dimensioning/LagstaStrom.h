#pragma once
// Over every ticked installation variant that applies to the cable: the lowest corrected
// current value per cable, its method, the total reduction factor and the winning box.

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"
#include "dimensioning/Resultat.h"

namespace dim {

class Sokminne;

// Writes the results into t and r, or, when the inputs themselves must change first
// (a cable that can only hang in air, ALUS), returns those changes and leaves r as it was.
Indataandringar Lagsta_Strom(Berakningstillstand& t, const Kabelfall& fall, Resultat& r);

// The same, for the passes of the area search over the same inputs in one area after
// another: what the first pass kept in the memory is not computed again.
Indataandringar Lagsta_Strom(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, Sokminne& minne);

// The changes Lagsta_Strom returns for these inputs, without running it. They depend on the
// inputs alone, not on the area, so a calculation can ask first and then write freely.
Indataandringar Lagsta_Strom_Andringar(const Berakningstillstand& t, const Kabelfall& fall);

// The current value per cable that Stromv shows after a search: the lowest corrected value in
// whole amperes, 0 where no variant gave one.
double Strom_Per_Kabel(const Berakningstillstand& t);

}  // namespace dim
