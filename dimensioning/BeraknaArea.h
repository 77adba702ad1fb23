#pragma once
// Page 1: the smallest standard conductor area whose current value per cable reaches what
// the typed protective-device setting requires.

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"
#include "dimensioning/Resultat.h"

#include <array>

namespace dim {

// The standard conductor areas the search tries (mm²), smallest first; entries past the
// filled ones stay 0.
inline constexpr std::array<float, 21> Areor = {1.5f, 2.5f, 4,   6,   10,  16,  25,  35,  50, 70, 95,
                                                120,  150,  185, 240, 300, 400, 500, 630, 0,  0};
// Bare overhead-line conductor areas of AlMg and FeAl (mm²).
inline constexpr std::array<float, 21> Areor_Luftledn = {31, 62, 99, 157, 234, 329, 454, 593, 774, 910, 0,
                                                         0,  0,  0,  0,   0,   0,   0,   0,   0,   0};

// What ResText says when no area of the range reaches the requirement.
inline constexpr const char* Ingen_Area_Racker = "Ingen area räcker";

// Leaves the requirement in Skydd_Varde, the area found in ResText ("16 mm²", or
// Ingen_Area_Racker when none is high enough) and the search results of the last area
// tried. A non-empty return is the list of input changes that must come first; t and r are
// then untouched.
Indataandringar Berakna_Area(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, char decimaltecken);

// The changes Berakna_Area asks for first, without searching.
Indataandringar Berakna_Area_Andringar(const Berakningstillstand& t, const Kabelfall& fall);

}  // namespace dim
