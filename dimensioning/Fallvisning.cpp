#include "dimensioning/Fallvisning.h"

#include "common/LasTal.h"
#include "records/Listindex.h"

namespace dim {

std::optional<Beroringsfraga> Beroringsfraga_For(const Kabelfall& fall)
{
    // A multi-core Al/Cu PEX cable comes with or without a full screen; a 70 °C mineral cable
    // within reach must stay cooler.
    if (fall.Ledning == Ledningstyp::Flerledare && fall.Isol == Isoleringstyp::PEX_EPR &&
        fall.Material == Ledarmaterial::Al_Cu)
        return Fraga_Fullskarm;
    if (fall.Isol == Isoleringstyp::Mineral_70) return Fraga_Mineral;
    return std::nullopt;
}

bool Visar_Alusregel(const Kabelfall& fall) { return fall.Ledning == Ledningstyp::Hangspiral_ALUS; }

Sidrubriker Sidrubriker_For(const Kabelfall& fall) { return fall.Sida == 1 ? Rubriker_Area : Rubriker_Strom; }

std::optional<double> Angiven_Kabelarea(const Kabelfall& fall)
{
    if (fall.Sida == 1) return std::nullopt;
    return Las_Tal(fall.InmatnText);
}

}  // namespace dim
