#include "dimensioning/Parallella.h"

#include "common/LasTal.h"
#include "records/Berakningstillstand.h"

#include <cmath>

namespace dim {
namespace {

double antal(double n)
{
    // A count so large that N times the largest current is no number ("1e400", "1e308")
    // would turn the totals into infinity, and their device steps into 0 A.
    return n >= 1 && std::isfinite(n * Inget_Resultat) ? n : 1.0;
}

}  // namespace

double Antal_Parallella(const Kabelfall& fall) { return antal(Las_Tal(fall.Paraledn)); }

double Antal_Parallella(std::string_view paraledn) { return antal(Las_Tal(paraledn)); }

}  // namespace dim
