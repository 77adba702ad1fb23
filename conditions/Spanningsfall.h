#pragma once
// Voltage drop by IEC 60364-5-52:2009 Annex G:
//   u = b · (ρ1 · L / S · cos φ + λ · L · sin φ) · Ib / N,  Δu = 100 · u / U0.

#include "conditions/Villkorsfall.h"

namespace dim {

struct Spanningsfallsresultat {
    double Volt = 0;     // u
    double Procent = 0;  // Δu
    bool Uppfyllt = false;
};

// The drop at the length given, so the longest length can try other lengths.
double Spanningsfall_Procent(const Villkorsfall& v, double langd);

Spanningsfallsresultat Spanningsfall(const Villkorsfall& v);

}  // namespace dim
