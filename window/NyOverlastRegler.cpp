// The input rules: what each handler stores, re-captions or refills before it recalculates.
#include "common/LasTal.h"
#include "dimensioning/Fallregler.h"
#include "dimensioning/Fallvisning.h"
#include "records/Listindex.h"
#include "window/Faltbindning.h"
#include "window/NyOverlast.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dim {

void NyOverlast::InmatnText_Change() { Berakna(); }
void NyOverlast::InmatnBox_Click() { Berakna(); }
void NyOverlast::LuftTemp_Click() { Berakna(); }
void NyOverlast::MarkTemp_Click() { Berakna(); }
void NyOverlast::Resistiv_Click() { Berakna(); }
void NyOverlast::ForlDjup_Click() { Berakna(); }
void NyOverlast::Antrann_Click() { Berakna(); }
void NyOverlast::Antsteg_Click() { Berakna(); }
void NyOverlast::RorLuft_Click(int) { Berakna(); }
void NyOverlast::Rannlok_Click(int) { Berakna(); }
void NyOverlast::Rannavst_Click(int) { Berakna(); }
void NyOverlast::Stegavst_Click(int) { Berakna(); }
void NyOverlast::MarkAvst_Click(int) { Berakna(); }
void NyOverlast::RorAvst_Click(int) { Berakna(); }

void NyOverlast::Ledning_Click()
{
    T.Ledningstyp = static_cast<std::int16_t>(fall_.Ledning);
    // ALUS and the overhead lines after it in the list hang in free air.
    Folj_Regel(*this, [](Kabelfall& k) {
        Folj_Ledning(k);
        return true;
    });
    Alusregel.setSynlig(Visar_Alusregel(fall_));
    Isol_Click();
}

void NyOverlast::Material_Click()
{
    T.Ledarmaterial = static_cast<std::int16_t>(fall_.Material);
    Isol_Click();
}

void NyOverlast::Isol_Click()
{
    T.Isoleringstyp = static_cast<std::int16_t>(fall_.Isol);
    if (const std::optional<Beroringsfraga> fraga = Beroringsfraga_For(fall_)) {
        Isolberor.setCaption(std::string(fraga->rubrik));
        Isolberor.setTooltip(std::string(fraga->tips));
        Isolberor.setSynlig(true);
    } else {
        // The tick stays for the next time the box is shown.
        Isolberor.setSynlig(false);
    }
    Berakna();
}

void NyOverlast::Isolberor_Click()
{
    if (Isolberor_Beraknas(fall_)) Berakna();
}

void NyOverlast::DirLuft_Click(int)
{
    Visa_Stege();
    Visa_Ranna();
    Berakna();
}

void NyOverlast::Mark1_Click()
{
    Visa_Mark_Direkt();
    Berakna();
}

void NyOverlast::Mark2_Click()
{
    Visa_Mark_Ror();
    Berakna();
}

// The grouping counts follow the parallel count by the rule of the case; each copy that
// changes a box runs that box's own change handler.
void NyOverlast::Paraledn_Change()
{
    if (!Folj_Regel(*this, Folj_Paraledn)) return;
    Berakna();
}

void NyOverlast::Paraledn_LostFocus()
{
    if (!Folj_Regel(*this, Aterfyll_Paraledn)) return;
    Berakna();
}

void NyOverlast::aterfyllAnhopning(std::string Kabelfall::*antal)
{
    if (!Folj_Regel(*this, [antal](Kabelfall& k) { return Aterfyll_Anhopning(k, antal); })) return;
    Berakna();
}

// While a count box is empty nothing is calculated; leaving it empty refills it.
void NyOverlast::Luftkab_Change()
{
    if (!fall_.Luftkab.empty()) Berakna();
}
void NyOverlast::Luftkab_LostFocus() { aterfyllAnhopning(&Kabelfall::Luftkab); }
void NyOverlast::Markkab_Change()
{
    if (!fall_.Markkab.empty()) Berakna();
}
void NyOverlast::Markkab_LostFocus() { aterfyllAnhopning(&Kabelfall::Markkab); }
void NyOverlast::Markror_Change()
{
    if (!fall_.Markror.empty()) Berakna();
}
void NyOverlast::Markror_LostFocus() { aterfyllAnhopning(&Kabelfall::Markror); }

// The same typed number is an area on page 0 and a device setting on page 1.
void NyOverlast::SSTab1_Click()
{
    if (const std::optional<double> area = Angiven_Kabelarea(fall_)) T.Kabelarea = *area;
    const Sidrubriker rubriker = Sidrubriker_For(fall_);
    Label8.setCaption(std::string(rubriker.inmatning));
    Label9.setCaption(std::string(rubriker.resultat));
    Berakna();
}

void NyOverlast::Command2_Click() { hjalp_.Oppna_Hjalp(); }

void NyOverlast::Visa_Hjalp(Hjalpsida sida) { hjalp_.Oppna_Hjalpsida(sida); }

void NyOverlast::Hjalp_For_Falt(std::string_view objektnamn)
{
    const Hjalpsida sida = Faltets_Hjalpsida(objektnamn, fall_.Sida);
    if (sida == Hjalpsida::Start) return Command2_Click();
    Visa_Hjalp(sida);
}
void NyOverlast::Avbryt_Click() { avslutare_.Avsluta(); }

void NyOverlast::Granska_Click()
{
    if (granskare_) granskare_->Granska();
}

void NyOverlast::SkrivUt_Click()
{
    if (granskare_) granskare_->Skriv_Ut();
}

}  // namespace dim
