#pragma once
// A breaker's let-through at the largest fault current. Below its instantaneous release a
// breaker clears the smallest fault current slowly, which the short-circuit condition at
// Ik1 checks; at Ik3 max it clears at once but lets through what its maker states. So with
// the maker's I2t (taken at that current) the adiabatic condition of IEC 60364-4-43 must
// hold at the row's start too: I2t ≤ min(k²S², k²S_PE²). A fuse lets through less at the
// largest current than at the smallest and needs no second check.

#include "network/Brytvillkor.h"

#include "conditions/Villkorsfall.h"

#include <optional>
#include <string>

namespace dim {

struct Genomslappsresultat {
    Kontrollutfall Utfall = Kontrollutfall::Ej_Kontrollerat;
    double Ik3 = 0;     // A, at the row's start
    double I2t = 0;     // A²s, the maker's
    double Tal = 0;     // min(k²S², k²S_PE²), A²s
    std::string Orsak;  // why it was not checked: "ange I2t"
};

// None for a fuse. Reads the case's device, I2t, areas, metals and insulation.
std::optional<Genomslappsresultat> Genomslapp_Vid_Ik3(const Villkorsfall& v, std::optional<double> ik3Borjan);

}  // namespace dim
