#include "dimensioning/Parallella.h"

#include "common/LasTal.h"

namespace dim {

double Antal_Parallella(const Indata& in)
{
    const double n = Las_Tal(in.Paraledn);
    return n >= 1 ? n : 1.0;
}

}  // namespace dim
