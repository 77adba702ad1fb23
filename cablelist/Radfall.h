#pragma once
// A cable-list row as a case, without a window: its cells set on the start-up case in the
// order a user would set them in the window, each through its input rule, and the case
// sized and its other conditions checked.

#include "dimensioning/Inmatningsordning.h"
#include "records/Radval.h"
#include "conditions/Villkorsbedomning.h"
#include "conditions/Villkorstexter.h"
#include "dimensioning/Resultat.h"
#include "dimensioning/Utfall.h"
#include "records/Kabelfall.h"

#include <string>

namespace dim {

// What a row writes: the sizing's result texts, then the other conditions'.
struct Radresultat {
    Resultattexter dimensionering;
    Villkorstexter villkor;
    // Why the conditions judged nothing although a length is given: a box they refuse, or an
    // input whose figure no cell can show. A row with it is written as a refused row.
    std::string fel;

    friend bool operator==(const Radresultat&, const Radresultat&) = default;
};

// The case a fresh window reaches when the row's cells are set on it (see Ange_Radval), and
// the case its last calculation ran on: they differ where the row empties a count box, or
// ticks the touch box of a cable whose sizing does not read it, after the last change that
// calculates.
struct Radinmatning {
    Kabelfall fall;
    Kabelfall beraknat;
};
Radinmatning Mata_In(const Radval& val);
// The results the window shows for the row: those of the last calculation, beside the
// inputs as set.
Utfall Dimensionera(const Radinmatning& rad);

// What a row writes for a case as sized.
Radresultat Radresultat_For(const Utfall& u, char decimaltecken = ',');
// The fault that refuses a row whose conditions were judged: an input whose figure no cell
// can show; empty for none.
std::string Radfel(const Villkorsbedomning& b);

}  // namespace dim
