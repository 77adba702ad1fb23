/*
 * Judges one case against its conditions and finds the longest whole-metre length that meets both
 * voltage drop and disconnection. Storsta_Langd starts from the limits solved from the formulas
 * and lets Uppfyllt_Vid settle the last metres. Kontrollera runs Utlosning before Kortslutning,
 * which takes its result.
 */
#include "conditions/Villkor.h"

#include "conditions/Jamforelse.h"
#include "conditions/Villkorskonstanter.h"

#include <algorithm>
#include <cmath>

namespace dim {
namespace {

// The lengths where each condition stops holding, from the formulas solved for L. Rounding
// may put them a metre off, which the search around them corrects.
double gransSpanningsfall(const Villkorsfall& v)
{
    // Takes the drop as proportional to length: 0.02 % per metre against 4 % gives 200 m.
    const double perMeter = Spanningsfall_Procent(v, 1);
    return perMeter > 0 ? v.MaxFall / perMeter : INFINITY;
}

double gransUtlosning(const Villkorsfall& v)
{
    if (!v.Ik1) return INFINITY;
    const std::optional<double> ia = Utlosningsstrom(v);
    // A device without an Ia allows no length, hence −1; an Ia of zero or less is reached at any
    // length.
    if (!ia || *ia <= 0) return ia ? INFINITY : -1;
    return Langd_For_Felstrom(v, *ia);
}

}  // namespace

bool Uppfyllt_Vid(const Villkorsfall& v, double langd)
{
    if (!Hogst(Spanningsfall_Procent(v, langd), v.MaxFall)) return false;
    if (!v.Ik1) return true;
    const std::optional<double> ia = Utlosningsstrom(v);
    return ia && Minst(Minsta_Felstrom_Vid(v, langd), *ia);
}

std::int64_t Storsta_Langd(const Villkorsfall& v)
{
    const double grans = std::min(gransSpanningsfall(v), gransUtlosning(v));
    const double tak = static_cast<double>(Storsta_Provade_Langd);
    // Capped before the cast, since an infinite limit has no integer value.
    std::int64_t L = grans < 0 ? 0 : static_cast<std::int64_t>(std::floor(std::min(grans, tak)));
    for (int steg = 0; steg < 3 && L < Storsta_Provade_Langd && Uppfyllt_Vid(v, static_cast<double>(L + 1)); ++steg)
        ++L;
    for (int steg = 0; steg < 3 && L > 0 && !Uppfyllt_Vid(v, static_cast<double>(L)); ++steg) --L;
    return L;
}

Overlastresultat Overlast(const Villkorsfall& v)
{
    Overlastresultat r;
    r.Skyddsvarde = v.Skyddsvarde;
    r.Tillatet = v.Tillatet.value_or(v.Skyddsvarde);
    r.Uppfyllt = Hogst(r.Skyddsvarde, r.Tillatet);
    return r;
}

Villkorsresultat Kontrollera(const Villkorsfall& v)
{
    Villkorsresultat r;
    r.Overlast = Overlast(v);
    r.Spanningsfall = Spanningsfall(v);
    if (v.Ik1) {
        r.Utlosning = Utlosning(v);
        r.Kortslutning = Kortslutning(v, *r.Utlosning);
    }
    r.Storsta_Langd = Storsta_Langd(v);
    return r;
}

}  // namespace dim
