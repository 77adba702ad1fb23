/*
 * Words the origin of a fed row's start currents, choosing one of four sentences by which of Ik1
 * min and Ik3 max the tree has for its start. A figure that is lacking is put down to the point of
 * connection, not to the nearest feeder.
 */
#include "network/Natredovisning.h"

#include "common/Talformer.h"

namespace dim {
namespace {

std::string citerad(std::string_view namn) { return "”" + std::string(namn) + "”"; }

}  // namespace

std::string Borjan_Fran_Matare(const Ledningsnat& nat, std::size_t rad)
{
    const Natutfall u = nat.utfall(rad);
    if (u.Lage != Radlage::Kontrollerad || !u.Matare) return {};
    // Both tails bring their own leading comma or blank, so the sentences join them without a
    // separator.
    const std::string fran = ", från slutet av " + citerad(nat.beteckning(*u.Matare));
    const std::string punkt = " vid anslutningspunkten " + citerad(nat.beteckning(*u.Anslutningspunkt));
    if (u.Ik1_Borjan && u.Ik3_Borjan)
        return "Ik1 min vid början " + Hela(*u.Ik1_Borjan) + " A och Ik3 max " + Hela(*u.Ik3_Borjan) + " A" + fran;
    if (u.Ik1_Borjan)
        return "Ik1 min vid början " + Hela(*u.Ik1_Borjan) + " A" + fran + "; Ik3 max är inte angiven" + punkt;
    if (u.Ik3_Borjan)
        return "Ik3 max vid början " + Hela(*u.Ik3_Borjan) + " A" + fran + "; Ik1 min är inte angiven" + punkt;
    return "Ik1 min och Ik3 max är inte angivna" + punkt;
}

}  // namespace dim
