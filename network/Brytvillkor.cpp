/*
 * Compares the fault current at a row's start with what its device can break; a missing figure
 * gives a reason instead of a verdict.
 */
#include "network/Brytvillkor.h"

#include "conditions/Jamforelse.h"

namespace dim {

Brytvillkorsresultat Brytvillkor(std::optional<double> ik3Borjan, std::optional<double> brytformagaKA)
{
    Brytvillkorsresultat r;
    if (!brytformagaKA) {
        r.Orsak = "ange skyddets brytförmåga";
        return r;
    }
    // Filled before Ik3 is looked at, so a result that lacks only Ik3 still carries it; 6 kA gives
    // 6000 A.
    r.Brytstrom = 1000 * *brytformagaKA;
    if (!ik3Borjan) {
        r.Orsak = "Ik3 max är inte angiven";
        return r;
    }
    r.Ik3 = *ik3Borjan;
    r.Utfall = Hogst(r.Ik3, r.Brytstrom) ? Kontrollutfall::Uppfyllt : Kontrollutfall::Ej_Uppfyllt;
    return r;
}

std::string Kontrollcell(Kontrollutfall u)
{
    switch (u) {
    case Kontrollutfall::Uppfyllt: return "ja";
    case Kontrollutfall::Ej_Uppfyllt: return "nej";
    case Kontrollutfall::Ej_Kontrollerat: break;
    }
    return {};
}

}  // namespace dim
