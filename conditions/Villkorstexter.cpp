#include "conditions/Villkorstexter.h"

#include <charconv>
#include <cmath>

namespace dim {

std::string Med_Decimaler(double v, int decimaler, char decimaltecken)
{
    char buf[64];
    // to_chars ignores the C library's locale, which the toolkit sets from the user's.
    const auto [slut, fel] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimaler);
    if (fel != std::errc()) return {};
    std::string ut(buf, slut);
    for (char& c : ut)
        if (c == '.') c = decimaltecken;
    return ut;
}

std::string Hela(double v) { return Med_Decimaler(std::floor(v + 0.5), 0, ','); }

std::string En_Decimal(double v, char decimaltecken)
{
    std::string ut = Med_Decimaler(v, 1, decimaltecken);
    if (ut.size() >= 2 && ut.ends_with("0") && ut[ut.size() - 2] == decimaltecken) ut.resize(ut.size() - 2);
    return ut;
}

const char* Ja_Nej(bool uppfyllt) { return uppfyllt ? "ja" : "nej"; }

Villkorstexter Las_Villkorstexter(const Villkorsbedomning& b, char decimaltecken)
{
    Villkorstexter t;
    if (b.lage != Villkorsbedomning::Lage::Kontrollerat) return t;
    const Villkorsresultat& r = b.resultat;
    t.Spanningsfall = Med_Decimaler(r.Spanningsfall.Procent, 2, decimaltecken);
    t.Spanningsfallsvillkor = Ja_Nej(r.Spanningsfall.Uppfyllt);
    if (r.Utlosning) {
        t.Ik1_Slut = Hela(r.Utlosning->Ik1_Slut);
        if (r.Utlosning->Ia) t.Ia = En_Decimal(*r.Utlosning->Ia, decimaltecken);
        t.Utlosningsvillkor = Ja_Nej(r.Utlosning->Uppfyllt);
    }
    if (r.Kortslutning) t.Kortslutningsvillkor = Ja_Nej(r.Kortslutning->Uppfyllt);
    t.Storsta_Langd = std::to_string(r.Storsta_Langd);
    return t;
}

}  // namespace dim
