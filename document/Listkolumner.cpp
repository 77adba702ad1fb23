#include "document/Listkolumner.h"

#include "cablelist/Celltext.h"
#include "document/Kabelprojekt.h"
#include "document/Listtrad.h"

#include <cctype>

namespace dim {
namespace {

bool visas(const Projektrad& rad) { return rad.felet().empty() && !rad.tom(); }

using K = Kabelfall;

template <class T>
std::string falt(const Projektrad& rad, T Kabelfall::*f)
{
    return Falttext(f, rad.fall);
}

// A column that shows one field, under the field's heading.
std::string rubrik(std::string Kabelfall::*f) { return std::string(Kabelfalten[Faltplats(f)].rubrik); }

bool sidaForArea(const Projektrad& rad) { return rad.fall.Sida == 1; }

// The parallel count as typed, where it is a whole number above one: "2 × ".
std::string parallella(const Projektrad& rad)
{
    const std::string n = Trimmad(rad.fall.Paraledn);
    if (n.empty() || n.size() > 3) return {};
    for (char c : n)
        if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    return std::stoi(n) > 1 ? n + " \u00D7 " : std::string();
}

std::string kabel(const Projektrad& rad)
{
    // On the page for the device setting the area is the result.
    const std::string area =
        sidaForArea(rad) ? rad.resultat.dimensionering.ResText : falt(rad, &K::InmatnText) + " mm²";
    return parallella(rad) + area + " " + falt(rad, &K::Material) + " " + falt(rad, &K::Isol) + " " +
           falt(rad, &K::Ledning);
}

// The main window's current: on the current page its result, the whole current of every
// cable together; on the area page the current value, per cable where there are several.
std::string strom(const Projektrad& rad)
{
    const Resultattexter& r = rad.resultat.dimensionering;
    if (!sidaForArea(rad)) return r.ResText;
    if (r.Stromv.empty()) return {};
    return parallella(rad) + r.Stromv + " A";
}

// The device as chosen: on the area page the setting typed, with the device type; on the
// current page the setting found for it.
std::string skydd(const Projektrad& rad)
{
    const std::string typ = falt(rad, &K::InmatnBox);
    const std::string installning =
        sidaForArea(rad) ? falt(rad, &K::InmatnText) + " A" : rad.resultat.dimensionering.StromInst;
    return typ.empty() ? installning : installning + " " + typ;
}

std::string medEnhet(const std::string& text, const char* enhet) { return text.empty() ? text : text + enhet; }

}  // namespace

std::vector<Sammanfattningskolumn> Listkolumner(const Kabelprojekt& projekt)
{
    const auto villkor = [](std::string Villkorstexter::*falt) {
        return [falt](const Projektrad& rad) { return visas(rad) ? rad.resultat.villkor.*falt : std::string(); };
    };
    const auto om = [](auto text) {
        return [text](const Projektrad& rad) { return visas(rad) ? text(rad) : std::string(); };
    };
    return {
        {"Beteckning", [](const Projektrad& rad) { return rad.Beteckning; }},
        {Kolumn_Matas_Fran, [&projekt](const Projektrad& rad) { return projekt.celltext(rad, Kolumn_Matas_Fran); }},
        {"Kabel", om(kabel)},
        {"Förläggningssätt", om([](const Projektrad& rad) { return rad.resultat.dimensionering.Forlsatt; })},
        {"Ström", om(strom)},
        {"Skydd", om(skydd)},
        {rubrik(&K::Langd), om([](const Projektrad& rad) { return medEnhet(falt(rad, &K::Langd), " m"); })},
        {"Ik1 vid slutet", om([](const Projektrad& rad) { return medEnhet(rad.resultat.villkor.Ik1_Slut, " A"); })},
        {"Ik3 max vid början",
         om([](const Projektrad& rad) { return medEnhet(rad.resultat.villkor.Ik3_Borjan, " A"); })},
        {"Utlösning", villkor(&Villkorstexter::Utlosningsvillkor)},
        {"Kortslutning", villkor(&Villkorstexter::Kortslutningsvillkor)},
        {"Spänningsfall", villkor(&Villkorstexter::Spanningsfallsvillkor)},
        {"Δu %", villkor(&Villkorstexter::Spanningsfall)},
        {"Δu totalt %", villkor(&Villkorstexter::Spanningsfall_Totalt)},
        {"Brytförmåga", villkor(&Villkorstexter::Brytvillkor)},
        {"Selektivitet", villkor(&Villkorstexter::Selektivitet)},
        {"Anteckning", [](const Projektrad& rad) { return rad.Anteckning; }},
    };
}

}  // namespace dim
