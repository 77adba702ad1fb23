#pragma once
// The total reduction factor as a designer checks it: the product of the part factors that
// the report lists, each the decimal number its table prints. Tot_Faktor itself is the
// 32-bit product that the search computes; its binary factors can land on either side of a
// decimal tie, so its text is not taken from it.

#include "records/Berakningstillstand.h"

#include <string>
#include <vector>

namespace dim {

// The factors whose product is Tot_Faktor after a search: the grouping factor and the air
// temperature for a winner in air (1 in place of the grouping for ALUS and overhead lines);
// grouping, ground temperature, resistivity and depth in ground; the grouping in air alone
// when nothing won.
std::vector<Varde> Totalfaktorns_Delar(const Berakningstillstand& t);

// Their exact decimal product in three decimals, rounded half away from zero, with the
// regional separator: 0,65 · 1,15 shows "0,748". A factor with more decimals than its table
// can hold (none does) falls back to Tot_Faktor in three decimals.
std::string Totalfaktor_Text(const Berakningstillstand& t, char decimaltecken);
// The same figure as a number, for a reader that checks or computes with what is shown.
double Totalfaktor_Tal(const Berakningstillstand& t);

}  // namespace dim
