// The inputs of the other conditions as they open: their items, with the defaults of an
// empty cell selected, and the boxes empty.
#include "records/Kabelfalt.h"
#include "window/NyOverlast.h"

#include <span>
#include <string>

namespace dim {
namespace {

// The items go in before the selection, because valt is an index into them: 0 picks the first
// item, 1 the second. Nothing here empties the box beforehand, so it is meant for a box that has
// no items yet.
void fyll(Kombinationsruta& ruta, std::span<const std::string_view> poster, int valt, const char* tooltip)
{
    for (std::string_view p : poster) ruta.laggTill(std::string(p));
    ruta.setValtIndex(valt);
    ruta.setTooltip(tooltip);
}

}  // namespace

// Texts, items and default selections come first and the handlers last, so that filling the lists
// cannot reach Villkor_Change while the window is still being set up.
void NyOverlast::skapaVillkor()
{
    Langd.setTooltip("Kabelns längd i meter; tom ruta kontrollerar inga övriga villkor");
    fyll(Nat, kabelfaltposter::Nat, 0, "Nätets system; U0 = 230 V i båda");
    Belastning.setTooltip("Belastningsström Ib för alla parallella kablar tillsammans; tom: skyddets värde");
    Cosfi.setTooltip("Effektfaktor cos φ, större än 0 och högst 1; tom: 0,8");
    Ik1.setTooltip("Minsta enfasiga felström vid kabelns början; tom: utlösning och kortslutning kontrolleras inte");
    fyll(Krets, kabelfaltposter::Krets, 0,
         "Slutkrets för fast ansluten utrustning, slutkrets med uttag eller matande ledning; styr automatisk "
         "utlösningstid");
    fyll(Tid, kabelfaltposter::Tid, 0,
         "Krävd utlösningstid; automatiskt efter kretsen: fast ansluten 0,4 s upp till 32 A, med uttag 0,4 s upp "
         "till 63 A, annars 5 s");
    // Unlike the other lists here, this one opens on its second item, index 1.
    fyll(Karakteristik, kabelfaltposter::Karakteristik, 1, "Dvärgbrytarens utlösningskarakteristik");
    Momentan.setTooltip("Effektbrytarens momentana utlösning Ii; tom: 10 gånger Ir (Max Ir, valt skydd eller den "
                        "inskrivna inställningen)");
    I2t.setTooltip("Skyddets genomsläppta energi I²t vid största felström enligt tillverkaren; tom: används inte");
    Vald.setTooltip("Det valda skyddets märkström eller inställning (per kabel för individuell säkring, In för "
                    "dvärgbrytare, Ir för MCCB och effektbrytare); tom: skyddets värde i fönstret");
    MaxFall.setTooltip("Största tillåtna spänningsfall i procent från anslutningspunkten; tom: 4 %");
    MatasFran.setTooltip("Beteckningen på raden som matar denna; tom: raden börjar vid en anslutningspunkt");
    Ik3.setTooltip("Största trefasiga felström vid anslutningspunkten; tom: brytförmåga och genomsläpp vid största "
                   "felström kontrolleras inte");
    Brytformaga.setTooltip("Skyddets märkbrytförmåga i kA (Icn, Icu eller säkringens brytområde); tom: kontrolleras "
                           "inte");

    Villkor.setCaption("Villkor");
    Villkor.setTooltip("Utlösnings-, kortslutnings- och spänningsfallsvillkoren för kabeln");
    // This handler and those below hold this, so the window must stay at its address for as long
    // as its controls can fire.
    Villkor.Click = [this] { Villkor_Click(); };
    // An input missing from these two lists could still be edited, but windows on show would not
    // follow the edit.
    for (Textruta* ruta :
         {&Langd, &Belastning, &Cosfi, &Ik1, &Momentan, &I2t, &Vald, &MaxFall, &MatasFran, &Ik3, &Brytformaga})
        ruta->Change = [this] { Villkor_Change(); };
    // A list reports a new selection through Click, where a text box reports through Change.
    for (Kombinationsruta* ruta : {&Nat, &Krets, &Tid, &Karakteristik}) ruta->Click = [this] { Villkor_Change(); };
}

void NyOverlast::Villkor_Click()
{
    // Without a viewer attached the click does nothing.
    if (villkorsvisare_) villkorsvisare_->Visa_Villkor();
}

// The report on show carries the conditions' section, so it follows as after a calculation.
void NyOverlast::Villkor_Change()
{
    // Nothing is recalculated here; the two windows are only told. Each pointer is tested on its
    // own, so either can be missing.
    if (granskare_) granskare_->Berakning_Klar();
    if (villkorsvisare_) villkorsvisare_->Fallet_Andrat();
}

}  // namespace dim
