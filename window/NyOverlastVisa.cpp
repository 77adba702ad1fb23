// The controls that belong to an installation choice are shown only while it is ticked.
// Hiding keeps their selections; a ground choice's spacing starts over at "Inget avstånd"
// whenever the choice is ticked or unticked, by the rule a case follows without a window.
#include "dimensioning/Fallregler.h"
#include "window/Faltbindning.h"
#include "window/NyOverlast.h"

#include <initializer_list>

namespace dim {
namespace {

void visa(bool synlig, std::initializer_list<Kontroll*> kontroller)
{
    for (Kontroll* k : kontroller) k->setSynlig(synlig);
}

}  // namespace

void NyOverlast::Visa_Ranna()
{
    visa(fall_.DirLuft[13] == 1, {&Rannlok(0), &Rannlok(1), &Rannavst(0), &Rannavst(1), &Rannant, &Antrann});
}

void NyOverlast::Visa_Stege() { visa(fall_.DirLuft[14] == 1, {&Stegavst(0), &Stegavst(1), &Stegant, &Antsteg}); }

void NyOverlast::Visa_Mark_Direkt()
{
    visa(fall_.Mark1 == 1, {&Anhop(2), &Markkab, &Mavstand});
    Folj_Regel(*this, [](Kabelfall& k) {
        Borja_Om_Markavstand(k);
        return true;
    });
}

void NyOverlast::Visa_Mark_Ror()
{
    visa(fall_.Mark2 == 1, {&Anhop(3), &Markror, &Roravstand});
    Folj_Regel(*this, [](Kabelfall& k) {
        Borja_Om_Roravstand(k);
        return true;
    });
}

}  // namespace dim
