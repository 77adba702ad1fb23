#include "dimensioning/Parallella.h"

#include "common/LasTal.h"

#include <cmath>

namespace dim {

double Antal_Parallella(const Indata& in)
{
    const double n = Las_Tal(in.Paraledn);
    // A count too large for a number ("1e400") would turn every total into NaN.
    return n >= 1 && std::isfinite(n) ? n : 1.0;
}

}  // namespace dim
