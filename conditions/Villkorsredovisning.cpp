#include "conditions/Villkorsredovisning.h"

#include "conditions/Villkorsbedomning.h"
#include "conditions/Villkorstal.h"
#include "conditions/Villkorstexter.h"
#include "records/Kabelfalt.h"

namespace dim {
namespace {

using B = Villkorsutfall::Bedomning;

struct Format {
    char d;
    std::string tal(double v, int decimaler) const { return Med_Decimaler(v, decimaler, d); }
    // Significant figures enough for a hand check, without trailing zeros.
    std::string kort(double v) const
    {
        const int decimaler = v >= 100 ? 0 : v >= 10 ? 1 : v >= 1 ? 2 : 4;
        std::string s = tal(v, decimaler);
        if (s.find(d) != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == d) s.pop_back();
        }
        return s;
    }
};

bool tom(const std::string& text) { return Ar_Tom(text); }

const char* forval(bool tomRuta) { return tomRuta ? " (förval)" : ""; }

std::string skyddstext(const Villkorsfall& v, const Format& t)
{
    switch (v.Skydd) {
    case Villkorsskydd::Individuell_Sakring:
        return "gG " + t.kort(v.Skyddsvarde) + (v.Parallella > 1 ? " A på varje kabel" : " A");
    case Villkorsskydd::Gemensam_Sakring: return "gG " + t.kort(v.Skyddsvarde) + " A";
    case Villkorsskydd::Dvargbrytare: {
        static const char* const namn[] = {"B", "C", "D"};
        return "dvärgbrytare " + std::string(namn[static_cast<int>(v.Karakteristik)]) + t.kort(v.Skyddsvarde);
    }
    case Villkorsskydd::Effektbrytare: return "effektbrytare Ir " + t.kort(v.Skyddsvarde) + " A";
    }
    return {};
}

std::string post(std::span<const std::string_view> poster, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < poster.size() ? std::string(poster[static_cast<std::size_t>(i)])
                                                                 : std::string();
}

std::vector<std::string> indata(const Kabelfall& f, const Villkorsfall& v, const Format& t)
{
    std::vector<std::string> ut;
    ut.push_back("Längd " + t.kort(v.Langd) + " m, " + post(kabelfaltposter::Nat, f.Nat) + ", cos φ " +
                 t.kort(v.Cosfi) + forval(tom(f.Cosfi)) + ", spänningsfall högst " + t.kort(v.MaxFall) + " %" +
                 forval(tom(f.MaxFall)));
    std::string skydd = "Skydd " + skyddstext(v, t);
    if (v.Skydd == Villkorsskydd::Effektbrytare)
        skydd += ", momentan utlösning Ii " + t.kort(v.Momentan) + " A" + (tom(f.Momentan) ? " (10 × Max Ir)" : "");
    ut.push_back(skydd + ", belastningsström Ib " + t.kort(v.Belastning) + " A" +
                 (tom(f.Belastning) ? " (skyddets värde)" : ""));
    std::string fel = v.Ik1 ? "Ik1 min vid kabelns början " + t.kort(*v.Ik1) + " A" : "Ik1 min ej angiven";
    if (v.I2t) fel += ", skyddets I²t " + t.kort(*v.I2t) + " A²s";
    ut.push_back(fel);
    return ut;
}

Villkorsutfall spanningsfall(const Villkorsfall& v, const Spanningsfallsresultat& r, const Format& t)
{
    Villkorsutfall u{"Spänningsfallsvillkoret",
                     "u " + t.tal(r.Volt, 2) + " V, Δu " + t.tal(r.Procent, 2) + " % av 230 V", B::Uppfyllt, ""};
    if (!r.Uppfyllt) {
        u.bedomning = B::Ej_Uppfyllt;
        u.orsak = "Δu " + t.tal(r.Procent, 2) + " % är mer än " + t.kort(v.MaxFall) + " %";
    }
    return u;
}

Villkorsutfall utlosning(const Villkorsresultat& r, const Format& t)
{
    Villkorsutfall u{"Utlösningsvillkoret", "", B::Ej_Kontrollerat, "Ik1 min är inte angiven"};
    if (!r.Utlosning) return u;
    const Utlosningsresultat& x = *r.Utlosning;
    u.siffror = "Z0 " + t.tal(x.Z0 * 1000, 1) + " mΩ, z " + t.tal(x.Z_Per_Meter * 1000, 3) + " mΩ/m, Ik1 vid slutet " +
                Hela(x.Ik1_Slut) + " A, Ia " + (x.Ia ? En_Decimal(*x.Ia, t.d) + " A" : "saknas") + " (" +
                t.kort(x.Tid) + " s)";
    u.bedomning = x.Uppfyllt ? B::Uppfyllt : B::Ej_Uppfyllt;
    u.orsak.clear();
    if (!x.Ia)
        u.orsak = "säkringar över 1250 A har inget Ia i tabellen";
    else if (!x.Uppfyllt)
        u.orsak = "Ik1 vid slutet " + Hela(x.Ik1_Slut) + " A är mindre än Ia " + En_Decimal(*x.Ia, t.d) + " A";
    return u;
}

Villkorsutfall kortslutning(const Villkorsfall& v, const Villkorsresultat& r, const Format& t)
{
    Villkorsutfall u{"Kortslutningsvillkoret", "", B::Ej_Kontrollerat, "Ik1 min är inte angiven"};
    if (!r.Utlosning) return u;
    if (!r.Kortslutning) {
        u.orsak = "tabell 43A ger inget k för aluminium med mineralisolering";
        return u;
    }
    const Kortslutningsresultat& k = *r.Kortslutning;
    u.siffror = "k " + t.kort(k.k_Fas) + "/" + t.kort(k.k_PE) + ", k²S² " + t.tal(k.Tal, 0) + " A²s, I²t " +
                Hela(k.Strom) + "² · " + t.kort(k.Tid) + " s = " + t.tal(k.Energi, 0) + " A²s";
    u.bedomning = k.Uppfyllt ? B::Uppfyllt : B::Ej_Uppfyllt;
    u.orsak.clear();
    if (!r.Utlosning->Uppfyllt)
        u.orsak = "utlösningsvillkoret är inte uppfyllt";
    else if (k.Tal < k.Energi)
        u.orsak = "I²t " + t.tal(k.Energi, 0) + " A²s är mer än k²S² " + t.tal(k.Tal, 0) + " A²s";
    else if (v.I2t && k.Tal < *v.I2t)
        u.orsak = "skyddets I²t " + t.kort(*v.I2t) + " A²s är mer än k²S² " + t.tal(k.Tal, 0) + " A²s";
    return u;
}

}  // namespace

std::string Villkorsutfall::utslag() const
{
    switch (bedomning) {
    case Bedomning::Uppfyllt: return "Uppfyllt";
    case Bedomning::Ej_Uppfyllt: return "Ej uppfyllt: " + orsak;
    case Bedomning::Ej_Kontrollerat: return "Ej kontrollerat: " + orsak;
    }
    return {};
}

Villkorsredovisning Redovisa_Villkor(const Utfall& u, char decimaltecken)
{
    using L = Villkorsbedomning::Lage;
    const Villkorsbedomning b = Bedom_Villkor(u);
    Villkorsredovisning r;
    r.langd = b.lage != L::Ingen_Langd;
    if (b.lage != L::Kontrollerat) {
        r.ej_kontrollerat = b.orsaker;
        return r;
    }
    const Format t{decimaltecken};
    r.indata = indata(u.fall, b.fall, t);
    r.villkor = {utlosning(b.resultat, t), kortslutning(b.fall, b.resultat, t),
                 spanningsfall(b.fall, b.resultat.Spanningsfall, t)};
    r.storsta_langd = std::to_string(b.resultat.Storsta_Langd) + " m";
    return r;
}

std::vector<std::string> Villkorsrader(const Villkorsredovisning& r)
{
    if (!r.langd) return {};
    std::vector<std::string> ut = {"", "ÖVRIGA VILLKOR"};
    if (!r.ej_kontrollerat.empty()) {
        ut.push_back("Kontrolleras inte:");
        ut.insert(ut.end(), r.ej_kontrollerat.begin(), r.ej_kontrollerat.end());
        return ut;
    }
    ut.insert(ut.end(), r.indata.begin(), r.indata.end());
    for (const Villkorsutfall& u : r.villkor) {
        ut.push_back(u.namn + ": " + u.utslag());
        if (!u.siffror.empty()) ut.push_back("  " + u.siffror);
    }
    ut.push_back("Största längd där utlösnings- och spänningsfallsvillkoren uppfylls: " + r.storsta_langd);
    ut.push_back(Villkorsantagande);
    return ut;
}

}  // namespace dim
