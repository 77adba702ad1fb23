#include "report/Kabelbeteckning.h"

#include "common/Talformer.h"
#include "dimensioning/BeraknaArea.h"
#include "dimensioning/Parallella.h"
#include "dimensioning/Aterledare.h"
#include "records/Listindex.h"
#include "window/NyOverlast.h"

namespace dim {

Kabelbeteckning Las_Kabelbeteckning(const NyOverlast& f)
{
    Kabelbeteckning k;
    const std::string antal = SignedText(Varde(f.Paraledn.text()));
    // Counted as the calculation counts it, so that a count it takes for one cable is one
    // cable here too.
    k.P = Antal_Parallella(f.Las_Indata());
    if (k.P > 1) {
        k.prefix = antal + "// kablar";
    } else {
        k.P = 1;
        k.prefix = "Enkel kabel ";
    }

    k.beteckning = SignedText(f.T.Kabelarea) + "/" +
                   SignedText(Area_Aterledare(f.Ledning.valtIndex(), f.Material.valtIndex(), f.Isol.valtIndex(),
                                              f.Isolberor.ikryssad(), f.T.Kabelarea)) +
                   " mm²  ";
    if (f.T.Ledningstyp == Ledningstyp::Hangspiral_ALUS)
        k.beteckning += "ALUS";
    else
        k.beteckning += f.Material.post(f.T.Ledarmaterial) + "  " + f.Isol.post(f.T.Isoleringstyp);
    k.paralleltext = antal + "// " + k.beteckning;
    k.ingen_area = f.SSTab1.flik() != 0 && f.ResText.text() == Ingen_Area_Racker;
    return k;
}

}  // namespace dim
