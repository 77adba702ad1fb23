#include "document/Sammanfattning.h"

#include "cablelist/Celltext.h"
#include "document/Kabelprojekt.h"

namespace dim {
namespace {

bool visas(const Projektrad& rad) { return rad.felet().empty() && !rad.tom(); }

// "25 mm² Cu/Cu PVC Flerledare", the area first where a narrow column cuts the text: on the
// page for the device setting the area is the result.
std::string kabel(const Projektrad& rad)
{
    using K = Kabelfall;
    const auto falt = [&](int K::*f) { return Falttext(f, rad.fall); };
    const std::string area =
        rad.fall.Sida == 0 ? Falttext(&K::InmatnText, rad.fall) + " mm²" : rad.resultat.dimensionering.ResText;
    return area + " " + falt(&K::Material) + " " + falt(&K::Isol) + " " + falt(&K::Ledning);
}

}  // namespace

std::vector<Sammanfattningskolumn> Sammanfattning(const Kabelprojekt&)
{
    const auto resultat = [](std::string Resultattexter::*falt) {
        return [falt](const Projektrad& rad) { return visas(rad) ? rad.resultat.dimensionering.*falt : std::string(); };
    };
    const auto villkor = [](std::string Villkorstexter::*falt) {
        return [falt](const Projektrad& rad) { return visas(rad) ? rad.resultat.villkor.*falt : std::string(); };
    };
    // The tree's figures and the device's checks against it, by the list's headings.
    const auto utdata = [](const char* rubrik) {
        return [rubrik](const Projektrad& rad) { return visas(rad) ? Utdatatext(rad, rubrik) : std::string(); };
    };
    return {
        {"Beteckning", [](const Projektrad& rad) { return rad.Beteckning; }},
        {"Kabel", [](const Projektrad& rad) { return visas(rad) ? kabel(rad) : std::string(); }},
        {"Skyddets inställning", resultat(&Resultattexter::StromInst)},
        {"Ik3 max vid början", utdata("Ik3 max vid början")},
        {"Ik1 vid slutet", villkor(&Villkorstexter::Ik1_Slut)},
        {"Utlösning", villkor(&Villkorstexter::Utlosningsvillkor)},
        {"Kortslutning", villkor(&Villkorstexter::Kortslutningsvillkor)},
        {"Spänningsfall", villkor(&Villkorstexter::Spanningsfallsvillkor)},
        {"Δu %", villkor(&Villkorstexter::Spanningsfall)},
        {"Δu totalt %", utdata("Spänningsfall totalt %")},
        {"Brytförmåga", utdata("Brytvillkor")},
        {"Selektivitet", utdata("Selektivitet")},
    };
}

}  // namespace dim
