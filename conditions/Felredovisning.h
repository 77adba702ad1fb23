#pragma once
// The faults of the disconnection and short-circuit conditions in words and figures, for
// a hand check that follows the page: where each fault lies, its loop and currents, and the
// energy it puts into the cable with the factors it is the product of.

#include "conditions/Kortslutning.h"
#include "conditions/Utlosning.h"
#include "conditions/Villkorsfall.h"

#include <string>
#include <vector>

namespace dim {

// "fel i början av en kabel, matat bakåt genom de andra"
std::string Felstallets_Namn(Felstalle s, double parallella, char decimaltecken);

// Z0, z and Ik1 at the far end, then one line per fault: its loop as the sum it is, I_dev
// and, where it differs, I_c.
std::vector<std::string> Felstromsrader(const Villkorsfall& v, const Utlosningsresultat& u, char decimaltecken);

// One line per fault: E_dev as I² · t (or the maker's I²t) and the cable's share of it, each
// product worked from the factors as they are shown.
std::vector<std::string> Felenergirader(const Villkorsfall& v, const Utlosningsresultat& u,
                                        const Kortslutningsresultat& k, char decimaltecken);

// Four significant figures without trailing zeros, and the value that text stands for.
struct Visat_Tal {
    std::string text;
    double varde = 0;
};
Visat_Tal Fyra_Siffror(double v, char decimaltecken);

}  // namespace dim
