#pragma once
// Resistivity at the operating temperature and reactance of IEC 60364-5-52:2009 Annex G.
// The fault loop uses the same resistivity, which is on the safe side for a cold cable.

#include "conditions/Villkorsfall.h"

namespace dim {

inline constexpr double Resistivitet_Cu = 0.0225;  // Ω·mm²/m
inline constexpr double Resistivitet_Al = 0.036;
inline constexpr double Reaktans_Per_Ledare = 0.08e-3;  // λ, Ω/m
inline constexpr double Fasspanning = 230;              // U0 in both systems
// The voltage factor of the smallest fault current.
inline constexpr double Spanningsfaktor_Min = 0.95;

inline constexpr double Resistivitet(Ledarmetall m) { return m == Ledarmetall::Cu ? Resistivitet_Cu : Resistivitet_Al; }

}  // namespace dim
