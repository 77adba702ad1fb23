/*
 * Checks a breaker's stated let-through against what the row's conductors withstand, and gives a
 * reason where a figure is missing.
 */
#include "network/Genomslapp.h"

#include "network/Skyddsgranser.h"

#include "conditions/Jamforelse.h"
#include "conditions/Kortslutning.h"

#include <algorithm>

namespace dim {

std::optional<Genomslappsresultat> Genomslapp_Vid_Ik3(const Villkorsfall& v, std::optional<double> ik3Borjan)
{
    if (Ar_Sakring(v.Skydd)) return std::nullopt;
    Genomslappsresultat r;
    if (!v.I2t) {
        r.Orsak = "ange I2t";
        return r;
    }
    r.I2t = *v.I2t;
    if (!ik3Borjan) {
        r.Orsak = "Ik3 max är inte angiven";
        return r;
    }
    r.Ik3 = *ik3Borjan;
    const std::optional<double> kFas = K_Varde(v.Isolering, v.Fas, v.Area);
    const std::optional<double> kPE = K_Varde(v.Isolering, v.PE, v.Area_PE);
    if (!kFas || !kPE) {
        r.Orsak = "inget k-värde för ledarna";
        return r;
    }
    // The weaker conductor sets the limit: with k = 115 for both, 10 mm² gives 1 322 500 A²s and 6
    // mm² gives 476 100 A²s, so the second counts.
    r.Tal = std::min(*kFas * *kFas * v.Area * v.Area, *kPE * *kPE * v.Area_PE * v.Area_PE);
    r.Utfall = Hogst(r.I2t, r.Tal) ? Kontrollutfall::Uppfyllt : Kontrollutfall::Ej_Uppfyllt;
    return r;
}

}  // namespace dim
