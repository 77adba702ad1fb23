#include "report/Kabelbeteckning.h"

#include "common/LasTal.h"
#include "common/Talformer.h"
#include "window/NyOverlast.h"

namespace dim {

Kabelbeteckning Las_Kabelbeteckning(NyOverlast& f)
{
    constexpr int HangspiralALUS = 3;
    Kabelbeteckning k;
    const std::string antal = SignedText(Varde(f.Paraledn.text()));
    k.P = Las_Tal(f.Paraledn.text());
    if (k.P > 1) {
        k.prefix = antal + "// kablar";
    } else {
        f.Paraledn.setText("1");
        k.P = 1;
        k.prefix = "Enkel kabel ";
    }

    k.beteckning = SignedText(f.T.Kabelarea) + "/" + SignedText(f.T.Area_Aterledare) + " mm²  ";
    if (f.T.Ledningstyp == HangspiralALUS)
        k.beteckning += "ALUS";
    else
        k.beteckning += f.Material.post(f.T.Ledarmaterial) + "  " + f.Isol.post(f.T.Isoleringstyp);
    k.paralleltext = antal + "// " + k.beteckning;
    return k;
}

}  // namespace dim
