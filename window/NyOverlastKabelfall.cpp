// The window's inputs as one case: each control's value in its field.
#include "window/NyOverlast.h"

namespace dim {
namespace {

int valt(const Grupp<Alternativknapp>& grupp)
{
    for (int i : grupp.index())
        if (grupp(i).vald()) return i;
    return -1;
}

template <std::size_t N>
void lasRutor(const Grupp<Kryssruta>& grupp, std::array<int, N>& ut)
{
    for (int i : grupp.index()) ut[static_cast<std::size_t>(i)] = grupp(i).varde();
}

}  // namespace

Kabelfall NyOverlast::Las_Kabelfall() const
{
    Kabelfall k;
    k.Sida = SSTab1.flik();
    k.InmatnText = InmatnText.text();
    k.InmatnBox = InmatnBox.valtIndex();
    k.Ledning = Ledning.valtIndex();
    k.Material = Material.valtIndex();
    k.Isol = Isol.valtIndex();
    k.Isolberor = Isolberor.varde();
    k.Paraledn = Paraledn.text();
    k.LuftTemp = LuftTemp.valtIndex();
    k.Luftkab = Luftkab.text();
    lasRutor(DirLuft, k.DirLuft);
    lasRutor(RorLuft, k.RorLuft);
    k.Rannlok = valt(Rannlok);
    k.Rannavst = valt(Rannavst);
    k.Antrann = Antrann.valtIndex();
    k.Stegavst = valt(Stegavst);
    k.Antsteg = Antsteg.valtIndex();
    k.MarkTemp = MarkTemp.valtIndex();
    k.Resistiv = Resistiv.valtIndex();
    k.ForlDjup = ForlDjup.valtIndex();
    k.Mark1 = Mark1.varde();
    k.Markkab = Markkab.text();
    k.MarkAvst = valt(MarkAvst);
    k.Mark2 = Mark2.varde();
    k.Markror = Markror.text();
    k.RorAvst = valt(RorAvst);
    k.Langd = Langd.text();
    k.Nat = Nat.valtIndex();
    k.Belastning = Belastning.text();
    k.Cosfi = Cosfi.text();
    k.Ik1 = Ik1.text();
    k.Krets = Krets.valtIndex();
    k.Tid = Tid.valtIndex();
    k.Karakteristik = Karakteristik.valtIndex();
    k.Momentan = Momentan.text();
    k.I2t = I2t.text();
    k.Vald = Vald.text();
    k.MaxFall = MaxFall.text();
    return k;
}

Utfall NyOverlast::Las_Utfall() const { return {Las_Kabelfall(), lasResultat(), T}; }

}  // namespace dim
