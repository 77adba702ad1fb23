// Every control's event reaches its handler; a group's handler is given the member's index.
#include "window/Inmatningsregler.h"
#include "window/NyOverlast.h"

namespace dim {
namespace {

template <class T, class F>
void kopplaGrupp(Grupp<T>& grupp, F handler)
{
    // The handler and the index are captured by value, since both locals are gone by the time a
    // click arrives. For DirLuft's member 14 the stored call is handler(14).
    for (int i : grupp.index()) grupp(i).Click = [handler, i] { handler(i); };
}

}  // namespace

// Form_Load needs these connections in place first: its tick of DirLuft(14) shows the ladder
// controls only through DirLuft_Click. The lambdas hold this, so the window object must keep its
// address while a control can still fire.
void NyOverlast::kopplaHandlers()
{
    InmatnText.setRegel(Talregel);
    for (Textruta* antal : {&Paraledn, &Luftkab, &Markkab, &Markror}) antal->setRegel(Antalsregel);
    InmatnText.Change = [this] { InmatnText_Change(); };
    InmatnBox.Click = [this] { InmatnBox_Click(); };
    LuftTemp.Click = [this] { LuftTemp_Click(); };
    MarkTemp.Click = [this] { MarkTemp_Click(); };
    Resistiv.Click = [this] { Resistiv_Click(); };
    ForlDjup.Click = [this] { ForlDjup_Click(); };
    Antrann.Click = [this] { Antrann_Click(); };
    Antsteg.Click = [this] { Antsteg_Click(); };

    kopplaGrupp(RorLuft, [this](int i) { RorLuft_Click(i); });
    kopplaGrupp(Rannlok, [this](int i) { Rannlok_Click(i); });
    kopplaGrupp(Rannavst, [this](int i) { Rannavst_Click(i); });
    kopplaGrupp(Stegavst, [this](int i) { Stegavst_Click(i); });
    kopplaGrupp(MarkAvst, [this](int i) { MarkAvst_Click(i); });
    kopplaGrupp(RorAvst, [this](int i) { RorAvst_Click(i); });
    kopplaGrupp(DirLuft, [this](int i) { DirLuft_Click(i); });

    // Ledning_Click and Material_Click end in Isol_Click, so a change of any of the three settles
    // Isolberor anew before calculating.
    Ledning.Click = [this] { Ledning_Click(); };
    Material.Click = [this] { Material_Click(); };
    Isol.Click = [this] { Isol_Click(); };
    Isolberor.Click = [this] { Isolberor_Click(); };
    Mark1.Click = [this] { Mark1_Click(); };
    Mark2.Click = [this] { Mark2_Click(); };

    // Typing 3 in Paraledn copies it to the three grouping boxes before calculating. An emptied
    // box starts no calculation itself; LostFocus refills Paraledn with 1 and the others with
    // Paraledn's text.
    Paraledn.Change = [this] { Paraledn_Change(); };
    Paraledn.LostFocus = [this] { Paraledn_LostFocus(); };
    Luftkab.Change = [this] { Luftkab_Change(); };
    Luftkab.LostFocus = [this] { Luftkab_LostFocus(); };
    Markkab.Change = [this] { Markkab_Change(); };
    Markkab.LostFocus = [this] { Markkab_LostFocus(); };
    Markror.Change = [this] { Markror_Change(); };
    Markror.LostFocus = [this] { Markror_LostFocus(); };

    SSTab1.Click = [this] { SSTab1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Avbryt.Click = [this] { Avbryt_Click(); };
    Granska.Click = [this] { Granska_Click(); };
    SkrivUt.Click = [this] { SkrivUt_Click(); };
}

}  // namespace dim
