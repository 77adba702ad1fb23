#include "dimensioning/Parallella.h"

#include "common/LasTal.h"
#include "records/Berakningstillstand.h"

#include <cmath>

namespace dim {

double Antal_Parallella(const Indata& in)
{
    const double n = Las_Tal(in.Paraledn);
    // A count so large that N times the largest current is no number ("1e400", "1e308")
    // would turn the totals into infinity, and their device steps into 0 A.
    return n >= 1 && std::isfinite(n * Inget_Resultat) ? n : 1.0;
}

}  // namespace dim
