/*
 * Turns an outcome into the cable's count and designation texts, taking the count from the case,
 * the area, material and insulation names from the calculation state, and the return conductor's
 * area from both.
 */
#include "report/Kabelbeteckning.h"

#include "common/Talformer.h"
#include "dimensioning/BeraknaArea.h"
#include "dimensioning/Parallella.h"
#include "dimensioning/Aterledare.h"
#include "records/Listindex.h"
#include "records/Kabelfalt.h"

namespace dim {

Kabelbeteckning Las_Kabelbeteckning(const Utfall& u)
{
    namespace p = kabelfaltposter;
    const Kabelfall& f = u.fall;
    Kabelbeteckning k;
    const std::string antal = SignedText(Varde(f.Paraledn));
    // Counted as the calculation counts it, so that a count it takes for one cable is one
    // cable here too.
    k.P = Antal_Parallella(f.Paraledn);
    if (k.P > 1) {
        k.prefix = antal + "// kablar";
    } else {
        // Keeps P at 1 or more even if the count comes out lower.
        k.P = 1;
        k.prefix = "Enkel kabel ";
    }

    k.beteckning = SignedText(u.T.Kabelarea) + "/" +
                   SignedText(Area_Aterledare(f.Ledning, f.Material, f.Isol, f.Isolberor == 1, u.T.Kabelarea)) +
                   " mm²  ";
    if (u.T.Ledningstyp == Ledningstyp::Hangspiral_ALUS)
        k.beteckning += "ALUS";
    else
        k.beteckning += Vald_Post(p::Material, u.T.Ledarmaterial) + "  " + Vald_Post(p::Isol, u.T.Isoleringstyp);
    k.paralleltext = antal + "// " + k.beteckning;
    // Only the area page can set this; it compares the shown text with the constant, so both must
    // stay identical.
    k.ingen_area = f.Sida != 0 && u.visat.ResText == Ingen_Area_Racker;
    return k;
}

}  // namespace dim
