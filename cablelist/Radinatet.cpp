#include "cablelist/Radinatet.h"

#include "cablelist/Celltext.h"
#include "cablelist/Nfc.h"
#include "common/Talformer.h"
#include "conditions/Villkor.h"
#include "conditions/Villkorstal.h"
#include "conditions/Villkorstexter.h"
#include "network/Brytvillkor.h"
#include "network/Genomslapp.h"
#include "network/Natkoppling.h"
#include "network/Selektivitet.h"

namespace dim {
namespace {

std::optional<double> tal(const std::string& text) { return Las_Villkorstal(text); }

// What a row that the conditions do not check lacks, as a feeder.
Brist bristFor(const Utfall& u, const Villkorsbedomning& b)
{
    using L = Villkorsbedomning::Lage;
    switch (b.lage) {
    case L::Ingen_Langd: return Brist::Langd;
    case L::Felaktig_Indata: return Brist::Utanfor;
    case L::Kontrollerat: return Brist::Ingen;
    case L::Ej_Kontrollerat: break;
    }
    if (u.Strom() <= 0) return Brist::Stromvarde;
    if (u.Area() <= 0 || (u.fall.Sida == 1 && !u.Area_Hittad())) return Brist::Area;
    if (!b.orsaker.empty() && b.orsaker.front() == "Antalet parallella kablar är inget heltal.")
        return Brist::Parallella;
    return Brist::Utanfor;
}

}  // namespace

Radgrund Radgrund_For(const Utfall& u, bool fel)
{
    const Villkorsbedomning b = Bedom_Villkor(u);
    Radgrund g;
    g.lage = b.lage;
    if (b.lage == Villkorsbedomning::Lage::Kontrollerat) g.fall = b.fall;
    g.brist = bristFor(u, b);
    g.fasfaktor = u.fall.Nat == 1 ? 2 : 1;
    g.ik1 = tal(u.fall.Ik1);
    g.ik3 = tal(u.fall.Ik3);
    g.brytformaga = tal(u.fall.Brytformaga);
    g.fel = fel;
    return g;
}

Radgrund Radgrund_For_Felrad()
{
    Radgrund g;
    g.fel = true;
    return g;
}

Natrad Natrad_For(const Radgrund& g, std::string_view beteckning, std::string_view matasFran)
{
    Natrad r;
    if (g.fall) {
        r = Natrad_For_Fall(*g.fall, true, true);
    } else {
        // A row the tree does not carry figures below: the first thing it lacks.
        r.Fasfaktor = g.fasfaktor;
        if (g.brist != Brist::Langd) r.Langd = 1;
        if (g.brist != Brist::Langd && g.brist != Brist::Area) r.Area = 1;
        r.Har_Stromvarde = g.brist != Brist::Stromvarde;
        if (g.brist == Brist::Parallella) r.Parallella = 1.5;
        r.Utanfor = g.brist == Brist::Utanfor;
    }
    r.Beteckning = beteckning;
    r.Matas_Fran = matasFran;
    r.Ik1_Min = g.ik1;
    r.Ik3_Max = g.ik3;
    r.Har_Fel = g.fel;
    return r;
}

std::string Natnamn(std::string_view beteckning) { return Nfc(Trimmad(beteckning)); }

Radresultat Radresultat_Ensam(const Radgrund& g, const Resultattexter& dimensionering, std::string_view beteckning,
                              char decimaltecken)
{
    Natbyggare b;
    b.laggTill(Natrad_For(g, beteckning, {}));
    return Radresultat_I_Natet(g, dimensionering, std::move(b).bygg(), 0, decimaltecken);
}

Radresultat Radresultat_I_Natet(const Radgrund& g, const Resultattexter& dimensionering, const Ledningsnat& nat,
                                std::size_t rad, char decimaltecken)
{
    Radresultat r;
    const Natutfall n = nat.utfall(rad);
    // A refused row keeps its sizing's texts, unwritten, for the tree may take it in again.
    r.dimensionering = dimensionering;
    if (n.Lage == Radlage::Fel || n.Lage == Radlage::Ej_Dimensionerad) {
        r.fel = nat.orsak(rad);
        return r;
    }
    if (n.Lage != Radlage::Kontrollerad || !g.fall) return r;
    const std::optional<Villkorsfall> v = Villkorsfall_I_Natet(*g.fall, n);
    Villkorsbedomning b;
    b.lage = Villkorsbedomning::Lage::Kontrollerat;
    b.fall = *v;
    b.resultat = Kontrollera(*v);
    Villkorstexter& t = r.villkor;
    t = Las_Villkorstexter(b, decimaltecken);
    if (n.Spanningsfall_Totalt) t.Spanningsfall_Totalt = Med_Decimaler(*n.Spanningsfall_Totalt, 2, decimaltecken);
    if (n.Ik3_Borjan) t.Ik3_Borjan = Hela(*n.Ik3_Borjan);
    if (n.Ik3_Slut) t.Ik3_Slut = Hela(*n.Ik3_Slut);
    t.Brytvillkor = Kontrollcell(Brytvillkor(n.Ik3_Borjan, g.brytformaga).Utfall);
    // A breaker must also hold the cable at the largest current, where its maker's I2t is known.
    if (const std::optional<Genomslappsresultat> x = Genomslapp_Vid_Ik3(*v, n.Ik3_Borjan);
        x && x->Utfall == Kontrollutfall::Ej_Uppfyllt)
        t.Kortslutningsvillkor = Ja_Nej(false);
    if (const std::optional<Selektivitetsresultat> s = nat.selektivitet(rad)) t.Selektivitet = Selektivitetstext(*s);
    return r;
}

}  // namespace dim
