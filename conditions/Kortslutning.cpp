#include "conditions/Kortslutning.h"

#include "conditions/Jamforelse.h"

#include <algorithm>

namespace dim {
namespace {

// Breakers clear a fault at or above their instantaneous limit within this time.
constexpr double Brytartid = 0.1;

// Table 43A's PVC rows part at this area.
constexpr double PVC_Grans = 300;

}  // namespace

std::optional<double> K_Varde(Villkorsisolering isolering, Ledarmetall metall, double area)
{
    const bool cu = metall == Ledarmetall::Cu;
    switch (isolering) {
    case Villkorsisolering::PVC:
        if (area <= PVC_Grans) return cu ? 115 : 76;
        return cu ? 103 : 68;
    case Villkorsisolering::PEX_EPR: return cu ? 143 : 94;
    case Villkorsisolering::Mineral_70: return cu ? std::optional<double>(115) : std::nullopt;
    case Villkorsisolering::Mineral_105: return cu ? std::optional<double>(135) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Kortslutningsresultat> Kortslutning(const Villkorsfall& v, const Utlosningsresultat& u)
{
    const std::optional<double> kFas = K_Varde(v.Isolering, v.Fas, v.Area);
    const std::optional<double> kPE = K_Varde(v.Isolering, v.PE, v.Area_PE);
    if (!kFas || !kPE) return std::nullopt;
    Kortslutningsresultat r;
    r.k_Fas = *kFas;
    r.k_PE = *kPE;
    const double fas = r.k_Fas * r.k_Fas * v.Area * v.Area;
    const double pe = r.k_PE * r.k_PE * v.Area_PE * v.Area_PE;
    r.Tal = std::min(fas, pe);
    r.Strom = u.Ik1_Slut / Felstromsvagar(v);
    const bool sakring = v.Skydd == Villkorsskydd::Individuell_Sakring || v.Skydd == Villkorsskydd::Gemensam_Sakring;
    r.Tid = sakring ? u.Tid : Brytartid;
    r.Energi = r.Strom * r.Strom * r.Tid;
    r.Uppfyllt = u.Uppfyllt && Minst(r.Tal, r.Energi) && (!v.I2t || Minst(r.Tal, *v.I2t));
    return r;
}

}  // namespace dim
