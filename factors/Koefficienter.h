#pragma once
// Reference current as a power law in the conductor area. Each coefficient procedure picks
// the set for the cable in the calculation state: every output starts as the 16-bit
// integer 0 and a combination without a table entry leaves all four at 0.

#include "common/Varde.h"
#include "records/Berakningstillstand.h"

namespace dim {

void Koeff_A(const Berakningstillstand& t, Varde& x1, Varde& y1, Varde& x2, Varde& y2);
void Koeff_B(const Berakningstillstand& t, Varde& x1, Varde& y1, Varde& x2, Varde& y2);
void Koeff_C(const Berakningstillstand& t, Varde& x1, Varde& y1, Varde& x2, Varde& y2);
void Koeff_D(const Berakningstillstand& t, Varde& x1, Varde& y1, Varde& x2, Varde& y2);
void Koeff_E(const Berakningstillstand& t, Varde& x1, Varde& y1, Varde& x2, Varde& y2);
void Koeff_F(const Berakningstillstand& t, Varde& x1, Varde& y1, Varde& x2, Varde& y2);
void Koeff_G(const Berakningstillstand& t, Varde& x1, Varde& y1, Varde& x2, Varde& y2);

// The set of a procedure above as plain numbers, the entries it leaves at 0 included: what
// the search computes with. The procedures above store the same numbers, whole ones as
// 16-bit integers.
struct Koefficientsats {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Koefficientsats Sats_A(const Berakningstillstand& t);
Koefficientsats Sats_B(const Berakningstillstand& t);
Koefficientsats Sats_C(const Berakningstillstand& t);
Koefficientsats Sats_D(const Berakningstillstand& t);
Koefficientsats Sats_E(const Berakningstillstand& t);
Koefficientsats Sats_F(const Berakningstillstand& t);
Koefficientsats Sats_G(const Berakningstillstand& t);

// x1 · Area^y1, and x1 · Area^y1 − x2 · Area^y2; 64-bit pow on the widened 32-bit inputs.
// A zero or negative area gives 0.
double Stromvarde1(float Area, float x1, float y1);
double Stromvarde2(float Area, float x1, float y1, float x2, float y2);

}  // namespace dim
