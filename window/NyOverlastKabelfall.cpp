// The window's inputs as one case: each field of the field table read from its control.
#include "window/Faltbindning.h"
#include "window/NyOverlast.h"

namespace dim {
namespace {

// Builds a Kabelfall afresh from the controls by walking the field table, then packs such a case
// into an Utfall with the results, the calculation state T and, where Natet is set, the row's tree
// data.
template <std::size_t N>
void lasRutor(const Grupp<Kryssruta>& grupp, std::array<int, N>& ut)
{
    // Elements share the boxes' own indices, which start at 1, so element 0 keeps its initial
    // value.
    for (int i : grupp.index()) ut[static_cast<std::size_t>(i)] = grupp(i).varde();
}

}  // namespace

Kabelfall NyOverlast::Las_Kabelfall() const
{
    Kabelfall k;
    for (const Kabelfalt& falt : Kabelfalten) {
        switch (falt.slag) {
        case Faltslag::Lista: k.*falt.index = Las_Val(*this, falt.index); break;
        case Faltslag::Text:
        case Faltslag::Villkorstal:
        case Faltslag::Namn: k.*falt.text = Textruta_For(*this, falt.text).text(); break;
        // Ticks live in groups, so this kind reads them all together.
        case Faltslag::Forlaggning:
            lasRutor(DirLuft, k.DirLuft);
            lasRutor(RorLuft, k.RorLuft);
            k.Mark1 = Mark1.varde();
            k.Mark2 = Mark2.varde();
            break;
        }
    }
    return k;
}

Utfall NyOverlast::Las_Utfall() const
{
    Utfall u{Las_Kabelfall(), lasResultat(), T, {}};
    if (Natet) u.natet = Natet(decimaltecken());
    return u;
}

}  // namespace dim
