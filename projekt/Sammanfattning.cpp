/*
 * Builds the columns of the summary, each a heading paired with a function that picks its text out
 * of a row. Nothing is calculated here: the texts come from the row's inputs and the results
 * stored with it. A row without results shows its name and leaves the other columns blank.
 */
#include "projekt/Sammanfattning.h"

#include "lista/Celltext.h"
#include "projekt/Kabelprojekt.h"

namespace dim {
namespace {

bool visas(const Projektrad& rad) { return rad.fel.empty() && !rad.tom(); }

// "Flerledare Cu/Cu PVC 25 mm²": on the page for the device setting the area is the result.
std::string kabel(const Kolumner& kolumner, const Projektrad& rad)
{
    const auto cell = [&](const char* rubrik) { return kolumner.hitta(rubrik)->skriv(rad.val); };
    // An unset Sida counts as 0, where the area is an input and gets its unit here. On other pages
    // the result text is used as it stands.
    const std::string area = rad.val.Sida.value_or(0) == 0 ? Text_Ur_Cell(cell("Area eller inställning")) + " mm²"
                                                           : rad.resultat.dimensionering.ResText;
    return cell("Kabeltyp") + " " + cell("Material") + " " + cell("Isolering") + " " + area;
}

}  // namespace

std::vector<Sammanfattningskolumn> Sammanfattning(const Kabelprojekt& projekt)
{
    // The cable column keeps this pointer, so the project must outlive the returned columns.
    const Kolumner* kolumner = &projekt.kolumner();
    const auto resultat = [](std::string Resultattexter::*falt) {
        // The member pointer is captured by value, because the function is called after this one
        // has returned.
        return [falt](const Projektrad& rad) { return visas(rad) ? rad.resultat.dimensionering.*falt : std::string(); };
    };
    const auto villkor = [](std::string Villkorstexter::*falt) {
        return [falt](const Projektrad& rad) { return visas(rad) ? rad.resultat.villkor.*falt : std::string(); };
    };
    return {
        {"Beteckning", [](const Projektrad& rad) { return rad.Beteckning; }},
        {"Kabel", [kolumner](const Projektrad& rad) { return visas(rad) ? kabel(*kolumner, rad) : std::string(); }},
        {"Förläggningssätt", resultat(&Resultattexter::Forlsatt)},
        {"Strömvärde", resultat(&Resultattexter::Stromv)},
        {"Skyddets inställning", resultat(&Resultattexter::StromInst)},
        {"Utlösningsvillkor", villkor(&Villkorstexter::Utlosningsvillkor)},
        {"Kortslutningsvillkor", villkor(&Villkorstexter::Kortslutningsvillkor)},
        {"Spänningsfallsvillkor", villkor(&Villkorstexter::Spanningsfallsvillkor)},
        {"Spänningsfall %", villkor(&Villkorstexter::Spanningsfall)},
    };
}

}  // namespace dim
