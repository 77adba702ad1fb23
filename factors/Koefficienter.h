#pragma once
// Reference current as a power law in the conductor area. Each coefficient procedure picks
// the set for the cable in the calculation state: every entry starts at 0, and a
// combination without a table entry leaves all four at 0.

#include "records/Berakningstillstand.h"

namespace dim {

struct Koefficientsats {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Koefficientsats Koeff_A(const Berakningstillstand& t);
Koefficientsats Koeff_B(const Berakningstillstand& t);
Koefficientsats Koeff_C(const Berakningstillstand& t);
Koefficientsats Koeff_D(const Berakningstillstand& t);
Koefficientsats Koeff_E(const Berakningstillstand& t);
Koefficientsats Koeff_F(const Berakningstillstand& t);
Koefficientsats Koeff_G(const Berakningstillstand& t);

// x1 · Area^y1, and x1 · Area^y1 − x2 · Area^y2; 64-bit pow on the widened 32-bit inputs.
// A zero or negative area gives 0.
double Stromvarde1(float Area, float x1, float y1);
double Stromvarde2(float Area, float x1, float y1, float x2, float y2);

}  // namespace dim
