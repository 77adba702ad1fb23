#include "report/Rapport.h"

#include "dimensioning/Parallella.h"
#include "dimensioning/Aterledare.h"
#include "report/Kabelbeteckning.h"
#include "report/Rapportform.h"
#include "report/Rapportrader.h"
#include "report/Rityta.h"
#include "report/Skiss.h"
#include "window/NyOverlast.h"

#include <string>

namespace dim {

void Forbered_Fallet_For_Rapport(NyOverlast& f)
{
    if (Antal_Parallella(f.Las_Indata()) <= 1) f.Paraledn.setText("1");
    // Only now: the recalculation above resets the grouping counts, and the area search may
    // then settle on another area than before.
    f.T.Area_Aterledare = Area_Aterledare(f.Ledning.valtIndex(), f.Material.valtIndex(), f.Isol.valtIndex(),
                                          f.Isolberor.ikryssad(), f.T.Kabelarea);
}

void Rita_Rapport(const NyOverlast& f, Rityta& yta, const Rapportform& form)
{
    const Utfall u = f.Las_Utfall();
    const Kabelbeteckning k = Las_Kabelbeteckning(u);
    Rita_Skiss(u, k, yta, form);

    yta.Satt_Position({yta.Position().x, Rapportrader_Y});
    for (const std::string& rad : Rapportrader(f, k)) {
        // A blank line stands where the previous line left the position.
        if (!rad.empty()) yta.Satt_Position({form.marginal, yta.Position().y});
        yta.Skriv_Rad(rad);
    }
}

void Granska(NyOverlast& f, Rityta& yta)
{
    Forbered_Fallet_For_Rapport(f);
    yta.Rensa();
    Rita_Rapport(f, yta, Rapportform::Skarm());
}

void Folj_Fallet(const NyOverlast& f, Rityta& yta)
{
    yta.Rensa();
    Rita_Rapport(f, yta, Rapportform::Skarm());
}

}  // namespace dim
