#pragma once
// The adiabatic short-circuit condition of IEC 60364-4-43: the energy each fault puts into
// its cable must be at most min(k²S², k²S_PE²). A fault's cable energy is
//   E_dev · (I_c / I_dev)²,
// where E_dev is the I²t that the device lets through at I_dev: the maker's figure where one
// is typed; else for a gG fuse I_dev² · t(I_dev) off its log-log lines (Sakringskurva), and
// for a breaker I_dev² · 0,1 s.

#include "conditions/Utlosning.h"
#include "conditions/Villkorsfall.h"

#include <optional>
#include <vector>

namespace dim {

struct Felenergi {
    double E_Skydd = 0;  // E_dev, A²s
    double Tid = 0;      // t with which E_dev = I_dev² · t; 0 where the maker's I²t is E_dev
    double Energi = 0;   // in the faulted cable, A²s
};

struct Kortslutningsresultat {
    double k_Fas = 0, k_PE = 0;  // A·√s/mm²
    double Tal = 0;              // min(k²S², k²S_PE²), A²s
    std::vector<Felenergi> Fel;  // in the order of the disconnection's faults
    std::size_t Styrande = 0;    // the fault with the largest cable energy
    bool Tillverkarens = false;  // E_dev is the maker's typed I²t
    double Strom = 0;            // I_c of that fault
    double Energi = 0;           // its cable energy
    bool Uppfyllt = false;
};

// k of IEC 60364-4-43 Table 43A; none for aluminium with a mineral insulation.
std::optional<double> K_Varde(Villkorsisolering isolering, Ledarmetall metall, double area);

// None where the table gives no k. Not met where the disconnection is not.
std::optional<Kortslutningsresultat> Kortslutning(const Villkorsfall& v, const Utlosningsresultat& u);

}  // namespace dim
