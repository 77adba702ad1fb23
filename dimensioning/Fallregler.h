#pragma once
// The input rules on a case: each change as the window's handler makes it, the rule that
// follows the change, and the forced changes the calculation asks for after it. A list
// row is brought to its case through these, as a user would bring the window there.

#include "records/Kabelfall.h"

#include <string>

namespace dim {

// The value of "hängkabel, isolator" a cable type sets: ticked for ALUS and the overhead
// lines after it in the list, unticked for the others.
int Hangkabel_For(int ledning);

// The rule of a chosen cable type: the hanging box follows it (Hangkabel_For).
void Folj_Ledning(Kabelfall& fall);

// The calculation's forced changes, until it asks for none: ALUS as Al/Al PEX/EPR, and
// ALUS or a bare conductor on "hängkabel, isolator" with every other box unticked.
void Tvinga(Kabelfall& fall);

// Each sets its input where it differs and then runs its rule and the forced changes; true
// where it differed, which in the window runs a calculation.
// The cable type sets the hanging box (Hangkabel_For).
bool Valj_Ledning(Kabelfall& fall, int ledning);
bool Valj_Material(Kabelfall& fall, int material);
bool Valj_Isol(Kabelfall& fall, int isol);
bool Valj_Sida(Kabelfall& fall, int sida);
// An installation box: DirLuft 1..15, RorLuft 1..7; a ground box's spacing starts over
// whenever the box is ticked or unticked.
bool Kryssa_DirLuft(Kabelfall& fall, int index, int varde);
bool Kryssa_RorLuft(Kabelfall& fall, int index, int varde);
bool Kryssa_Mark1(Kabelfall& fall, int varde);
bool Kryssa_Mark2(Kabelfall& fall, int varde);
// Only the mineral cable's accessibility enters the calculation; "Fullskärm", the same box
// for another cable, is for the report alone.
bool Isolberor_Beraknas(const Kabelfall& fall);
// A parallel count typed: copied into the three grouping counts unless it is empty; an
// empty count calculates nothing.
bool Skriv_Paraledn(Kabelfall& fall, const std::string& text);
// The rule of a changed parallel count: cables in parallel lie grouped, so the grouping
// counts follow it unless it is empty; true where a calculation follows.
bool Folj_Paraledn(Kabelfall& fall);
// Leaving an emptied count refills it: the parallel count with 1, a grouping count with the
// parallel count; true where it was empty.
bool Aterfyll_Paraledn(Kabelfall& fall);
bool Aterfyll_Anhopning(Kabelfall& fall, std::string Kabelfall::*antal);
// A ground box ticked or unticked starts its spacing over at the first option.
void Borja_Om_Markavstand(Kabelfall& fall);
void Borja_Om_Roravstand(Kabelfall& fall);

}  // namespace dim
