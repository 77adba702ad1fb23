/*
 * Works out the voltage drop in volts for one cable's share of the load, then as a percentage of
 * the phase voltage to hold against the case's limit.
 */
#include "conditions/Spanningsfall.h"

#include "conditions/Jamforelse.h"
#include "conditions/Villkorskonstanter.h"

#include <cmath>

namespace dim {
namespace {

double volt(const Villkorsfall& v, double langd)
{
    // Rounding can leave cos φ just above 1; the root must not see a negative number.
    const double sinfi = std::sqrt(std::max(0.0, 1 - v.Cosfi * v.Cosfi));
    const double perMeter = Resistivitet(v.Fas) / v.Area * v.Cosfi + Reaktans_Per_Ledare * sinfi;
    return v.Fasfaktor * perMeter * langd * v.Belastning / v.Parallella;
}

}  // namespace

double Spanningsfall_Procent(const Villkorsfall& v, double langd) { return 100 * volt(v, langd) / Fasspanning; }

Spanningsfallsresultat Spanningsfall(const Villkorsfall& v)
{
    Spanningsfallsresultat r;
    r.Volt = volt(v, v.Langd);
    r.Procent = 100 * r.Volt / Fasspanning;
    r.Uppfyllt = Hogst(r.Procent, v.MaxFall);
    return r;
}

}  // namespace dim
