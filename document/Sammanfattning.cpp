/*
 * Builds the summary's columns as pairs of a heading and a function that reads one row. Name,
 * cable and device come straight from the row or the list's own text functions, and the rest from
 * the condition texts or from Utdatatext, each behind visas.
 */
#include "document/Sammanfattning.h"

#include "cablelist/Celltext.h"
#include "document/Kabelprojekt.h"
#include "document/Listkolumner.h"

namespace dim {
namespace {

bool visas(const Projektrad& rad) { return rad.felet().empty() && !rad.tom(); }

}  // namespace

std::vector<Sammanfattningskolumn> Sammanfattning(const Kabelprojekt&)
{
    // The pointer is captured by value because the inner function lives on in the returned column
    // after this call has ended.
    const auto villkor = [](std::string Villkorstexter::*falt) {
        return [falt](const Projektrad& rad) { return visas(rad) ? rad.resultat.villkor.*falt : std::string(); };
    };
    // The tree's figures and the device's checks against it, by the list's headings.
    const auto utdata = [](const char* rubrik) {
        // Only the pointer is kept, so rubrik must outlive the columns, as a literal does. It is
        // the heading looked up, which may differ from the one shown: "Brytförmåga" reads
        // "Brytvillkor".
        return [rubrik](const Projektrad& rad) { return visas(rad) ? Utdatatext(rad, rubrik) : std::string(); };
    };
    return {
        {"Beteckning", [](const Projektrad& rad) { return rad.Beteckning; }},
        // As the list window shows them.
        {"Kabel", Kabeltext},
        {"Skydd", Skyddstext},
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
