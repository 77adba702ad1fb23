#include "conditions/Villkorstexter.h"

namespace dim {

const char* Ja_Nej(bool uppfyllt) { return uppfyllt ? "ja" : "nej"; }

Villkorstexter Las_Villkorstexter(const Villkorsbedomning& b, char decimaltecken)
{
    Villkorstexter t;
    if (b.lage != Villkorsbedomning::Lage::Kontrollerat) return t;
    const Villkorsresultat& r = b.resultat;
    t.Overlastvillkor = Ja_Nej(r.Overlast.Uppfyllt);
    t.Spanningsfall = Med_Decimaler(r.Spanningsfall.Procent, 2, decimaltecken);
    // A row alone starts at a point of connection: its whole drop is its own.
    t.Spanningsfall_Totalt = t.Spanningsfall;
    t.Spanningsfallsvillkor = Ja_Nej(r.Spanningsfall.Uppfyllt);
    if (r.Utlosning) {
        t.Ik1_Slut = Hela(r.Utlosning->Ik1_Slut);
        if (r.Utlosning->Ia) t.Ia = En_Decimal(*r.Utlosning->Ia, decimaltecken);
        t.Felstrom = Hela(r.Utlosning->I_Skydd_Minst());
        t.Utlosningsvillkor = Ja_Nej(r.Utlosning->Uppfyllt);
    }
    if (r.Kortslutning) {
        t.Kortslutningsvillkor = Ja_Nej(r.Kortslutning->Uppfyllt);
        // Without the disconnection the device's let-through is not known.
        if (r.Utlosning && r.Utlosning->Uppfyllt) t.Felenergi = Hela(r.Kortslutning->Energi);
    }
    t.Storsta_Langd = std::to_string(r.Storsta_Langd);
    return t;
}

}  // namespace dim
