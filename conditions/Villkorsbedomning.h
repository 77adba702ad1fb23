#pragma once
// The other conditions of the case the window has just sized: the window's results and the
// condition inputs read into a Villkorsfall, checked. Nothing of the sizing is recalculated.
//
//   NyOverlast (results, cable, condition boxes) -> Villkorsfall with its defaults ->
//   Kontrollera -> Villkorsresultat

#include "conditions/Villkor.h"
#include "conditions/Villkorsfall.h"
#include "dimensioning/Utfall.h"

#include <string>
#include <vector>

namespace dim {

struct Villkorsbedomning {
    enum class Lage {
        Ingen_Langd,      // Langd is empty: nothing is checked, nothing is reported
        Felaktig_Indata,  // a condition box holds no value it takes
        Ej_Kontrollerat,  // a cable or a sizing that the conditions do not cover
        Kontrollerat,
    };
    Lage lage = Lage::Ingen_Langd;
    // Felaktig_Indata: one text per bad box; Ej_Kontrollerat: the reason.
    std::vector<std::string> orsaker;
    Villkorsfall fall;
    Villkorsresultat resultat;
};

// u: a case as sized, from Dimensionera or from what the window shows.
Villkorsbedomning Bedom_Villkor(const Utfall& u);

// The reason a case is not checked where its parallel count is no whole number; a feeder
// that lacks one is told by it.
inline constexpr const char* Inget_Heltaligt_Antal = "Antalet parallella kablar är inget heltal.";

}  // namespace dim
