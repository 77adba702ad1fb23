/*
 * Builds the measured window models as a chain, each later case starting from the previous one and
 * changing its controls, so an edit to an early case shifts those after it.
 */
#include "bench/Fall.h"

#include "records/Listindex.h"

namespace dim::bench {
namespace {

// Passed as both services of every model; at namespace scope it outlives the factory call.
Inga_Tjanster tjanster;

}  // namespace

std::unique_ptr<NyOverlast> Startfallet()
{
    auto f = std::make_unique<NyOverlast>(tjanster, tjanster, ',');
    // Start-up comes first, so the heavier cases set their controls on top of its state.
    f->Form_Load();
    return f;
}

std::unique_ptr<NyOverlast> Tungt_Fall()
{
    auto f = Startfallet();
    for (int i = 1; i <= 15; ++i) f->DirLuft(i).setVarde(1);
    for (int i = 1; i <= 7; ++i) f->RorLuft(i).setVarde(1);
    f->Mark1.setVarde(1);
    f->Mark2.setVarde(1);
    f->Antrann.setValtIndex(2);  // ">2"
    f->Antsteg.setValtIndex(2);
    f->Rannavst(1).valj();
    f->Luftkab.setText("6");
    f->Markkab.setText("4");
    f->Markror.setText("4");
    f->MarkAvst(1).valj();
    f->RorAvst(1).valj();
    f->LuftTemp.setValtIndex(6);  // 36-40 °C
    f->MarkTemp.setValtIndex(7);  // 26-30 °C
    return f;
}

std::unique_ptr<NyOverlast> Tungt_Fall_Sida1()
{
    auto f = Tungt_Fall();
    f->SSTab1.setFlik(1);
    f->InmatnBox.setValtIndex(Skyddstyp::Individuell_Sakring);
    f->InmatnText.setText("2000");
    return f;
}

}  // namespace dim::bench
