#pragma once
// The adiabatic short-circuit condition of IEC 60364-4-43: each conductor must carry the
// fault current per cable for the disconnection time, min(k²S², k²S_PE²) ≥ I² · t, and the
// device's let-through I²t where the maker gives one.

#include "conditions/Utlosning.h"
#include "conditions/Villkorsfall.h"

#include <optional>

namespace dim {

struct Kortslutningsresultat {
    double k_Fas = 0, k_PE = 0;  // A·√s/mm²
    double Tal = 0;              // min(k²S², k²S_PE²), A²s
    double Strom = 0;            // I per cable
    double Tid = 0;              // t: the disconnection time for fuses, 0,1 s for breakers
    double Energi = 0;           // I² · t
    bool Uppfyllt = false;
};

// k of IEC 60364-4-43 Table 43A; none for aluminium with a mineral insulation.
std::optional<double> K_Varde(Villkorsisolering isolering, Ledarmetall metall, double area);

// None where the table gives no k. Not met where the disconnection is not.
std::optional<Kortslutningsresultat> Kortslutning(const Villkorsfall& v, const Utlosningsresultat& u);

}  // namespace dim
