#pragma once
// The figures of the supply that the tree carries down, beside the conditions' U0, c_min
// and λ.
//   U and U0 of the 400/230 V network; c_max of IEC 60909-0 Table 1 for low voltage with a
//   +10 % tolerance (SS-EN 50160 allows ±10 %); ρ0 at 20 °C of IEC 60364-5-52 Annex G, the
//   operating ρ1 divided by 1,25, for the largest fault current of a cold cable.

#include "conditions/Villkorskonstanter.h"

namespace dim {

inline constexpr double Huvudspanning = 400;  // U, V
inline constexpr double Spanningsfaktor_Max = 1.10;
inline constexpr double Resistivitet_Kall_Cu = 0.018;  // ρ0, Ω·mm²/m
inline constexpr double Resistivitet_Kall_Al = 0.0288;

inline constexpr double Resistivitet_Kall(Ledarmetall m)
{
    return m == Ledarmetall::Cu ? Resistivitet_Kall_Cu : Resistivitet_Kall_Al;
}

// ρ0 = ρ1 / 1,25 to the digits given.
static_assert(Resistivitet_Kall_Cu * 1.25 - Resistivitet_Cu < 1e-15 &&
              Resistivitet_Cu - Resistivitet_Kall_Cu * 1.25 < 1e-15);
static_assert(Resistivitet_Kall_Al * 1.25 - Resistivitet_Al < 1e-15 &&
              Resistivitet_Al - Resistivitet_Kall_Al * 1.25 < 1e-15);

}  // namespace dim
