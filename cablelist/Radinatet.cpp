/*
 * Turns a row sized alone into a feeder for the network tree, and the tree's answer for that row
 * back into result cells and a written account. Radgrund_For condenses sizing and verdict,
 * Natrad_For makes the tree's row of it, and iNatet and Redovisa_I_Natet read the built
 * Ledningsnat by row index. A row standing alone takes the same path through a tree of one, at
 * index 0. The order is fixed by the data: Radgrund first, then the tree, then results. No state
 * is kept here between calls.
 */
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
#include "network/Natredovisning.h"
#include "network/Selektivitet.h"

namespace dim {
namespace {

std::optional<double> tal(const std::string& text) { return Las_Villkorstal(text); }

// What a row that the conditions do not check lacks, as a feeder.
Brist bristFor(const Utfall& u, const Villkorsbedomning& b)
{
    using L = Villkorsbedomning::Lage;
    // Three of the states settle the answer at once. Ej_Kontrollerat says too little by itself, so
    // it leaves the switch for the tests below, where the first lack found wins.
    switch (b.lage) {
    case L::Ingen_Langd: return Brist::Langd;
    case L::Felaktig_Indata: return Brist::Utanfor;
    case L::Kontrollerat: return Brist::Ingen;
    case L::Ej_Kontrollerat: break;
    }
    if (u.Strom() <= 0) return Brist::Stromvarde;
    // On page 1 an area that was not found counts as lacking, even where Area() gives a positive
    // number.
    if (u.Area() <= 0 || (u.fall.Sida == 1 && !u.Area_Hittad())) return Brist::Area;
    // Only the first reason is compared, and front() needs the test for an empty list before it.
    if (!b.orsaker.empty() && b.orsaker.front() == Inget_Heltaligt_Antal) return Brist::Parallella;
    return Brist::Utanfor;
}

}  // namespace

Radgrund Radgrund_For(const Utfall& u, const Villkorsbedomning& b, bool fel)
{
    Radgrund g;
    g.lage = b.lage;
    // The case is kept for a checked row only, so its presence is what Natrad_For, iNatet and
    // Redovisa_I_Natet go by.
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
    // Only fel is set. Brist stays at Ingen, so Natrad_For gives this row length 1 and area 1, and
    // Har_Fel alone marks it as refused.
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
        // Fields are filled up to the lacking one, so that the tree meets just that lack: with
        // Brist::Area the length becomes 1 and the area is left unset, with Brist::Stromvarde both
        // become 1 and Har_Stromvarde false.
        if (g.brist != Brist::Langd) r.Langd = 1;
        if (g.brist != Brist::Langd && g.brist != Brist::Area) r.Area = 1;
        r.Har_Stromvarde = g.brist != Brist::Stromvarde;
        // One and a half is no whole number, which is the very lack that Parallella stands for.
        if (g.brist == Brist::Parallella) r.Parallella = 1.5;
        r.Utanfor = g.brist == Brist::Utanfor;
    }
    // Set after the branches, since a checked row replaces the whole of r and would wipe anything
    // written earlier.
    r.Beteckning = beteckning;
    r.Matas_Fran = matasFran;
    r.Ik1_Min = g.ik1;
    r.Ik3_Max = g.ik3;
    r.Har_Fel = g.fel;
    return r;
}

// Composed form makes an å typed as one character equal to an a with a combining ring, so both
// spellings name the same row.
std::string Natnamn(std::string_view beteckning) { return Nfc(Trimmad(beteckning)); }

namespace {

// Shared by the four public variants. ensam is null where no earlier judgement is at hand, and the
// conditions are then always run.
Radresultat iNatet(const Radgrund& g, const Villkorsbedomning* ensam, const Resultattexter& dimensionering,
                   const Ledningsnat& nat, std::size_t rad, char decimaltecken)
{
    Radresultat r;
    const Natutfall n = nat.utfall(rad);
    // A refused row keeps its sizing's texts, unwritten, for the tree may take it in again.
    r.dimensionering = dimensionering;
    if (n.Lage == Radlage::Fel || n.Lage == Radlage::Ej_Dimensionerad) {
        r.fel = nat.orsak(rad);
        return r;
    }
    // Any other state, or a row without a case, ends here with its sizing texts and neither error
    // nor conditions.
    if (n.Lage != Radlage::Kontrollerad || !g.fall) return r;
    const std::optional<Villkorsfall> v = Villkorsfall_I_Natet(*g.fall, n);
    Villkorsbedomning b;
    b.lage = Villkorsbedomning::Lage::Kontrollerat;
    b.fall = *v;
    // The earlier result is reused only if it was a checked one and its whole case equals the
    // tree's. A single start figure changed by the feeder makes the conditions run again.
    const bool somEnsam = ensam && ensam->lage == Villkorsbedomning::Lage::Kontrollerat && ensam->fall == *v;
    b.resultat = somEnsam ? ensam->resultat : Kontrollera(*v);
    Villkorstexter& t = r.villkor;
    // This assigns every condition text at once, so the cells from the tree must be written after
    // it.
    t = Las_Villkorstexter(b, decimaltecken);
    if (n.Spanningsfall_Totalt) t.Spanningsfall_Totalt = Med_Decimaler(*n.Spanningsfall_Totalt, 2, decimaltecken);
    if (n.Ik3_Borjan) t.Ik3_Borjan = Hela(*n.Ik3_Borjan);
    if (n.Ik3_Slut) t.Ik3_Slut = Hela(*n.Ik3_Slut);
    t.Brytvillkor = Kontrollcell(Brytvillkor(n.Ik3_Borjan, g.brytformaga).Utfall);
    // A breaker must also hold the cable at the largest current, where its maker's I2t is known.
    if (const std::optional<Genomslappsresultat> x = Genomslapp_Vid_Ik3(*v, n.Ik3_Borjan);
        x && x->Utfall == Kontrollutfall::Ej_Uppfyllt)
        t.Kortslutningsvillkor = Ja_Nej(false);
    // Without a selectivity result the cell stays as Las_Villkorstexter left it.
    if (const std::optional<Selektivitetsresultat> s = nat.selektivitet(rad)) t.Selektivitet = Selektivitetstext(*s);
    return r;
}

// The empty feeder name makes the row one that nothing feeds, and as the only row added it has
// index 0.
Ledningsnat ensamtrad(const Radgrund& g, std::string_view beteckning)
{
    Natbyggare b;
    b.laggTill(Natrad_For(g, beteckning, {}));
    return std::move(b).bygg();
}

}  // namespace

Radresultat Radresultat_Ensam(const Radgrund& g, const Resultattexter& dimensionering, std::string_view beteckning,
                              char decimaltecken)
{
    return iNatet(g, nullptr, dimensionering, ensamtrad(g, beteckning), 0, decimaltecken);
}

Radresultat Radresultat_Ensam(const Radgrund& g, const Villkorsbedomning& ensam, const Resultattexter& dimensionering)
{
    // The temporary tree lives until iNatet has returned, and the result is a value of its own.
    return iNatet(g, &ensam, dimensionering, ensamtrad(g, {}), 0, ',');
}

Radresultat Radresultat_I_Natet(const Radgrund& g, const Resultattexter& dimensionering, const Ledningsnat& nat,
                                std::size_t rad, char decimaltecken)
{
    return iNatet(g, nullptr, dimensionering, nat, rad, decimaltecken);
}

Radresultat Radresultat_I_Natet(const Radgrund& g, const Villkorsbedomning& ensam, const Resultattexter& dimensionering,
                                const Ledningsnat& nat, std::size_t rad)
{
    return iNatet(g, &ensam, dimensionering, nat, rad, ',');
}

std::string Natvillkor::utslag() const
{
    // Own words go before the judgement: a row selective up to a current is judged Uppfyllt, yet
    // shows its limit instead of that word.
    if (!verdikt.empty()) return verdikt;
    switch (bedomning) {
    case Bedomning::Uppfyllt: return "Uppfyllt";
    case Bedomning::Ej_Uppfyllt: return "Ej uppfyllt: " + orsak;
    case Bedomning::Ej_Kontrollerat: return "Ej kontrollerat: " + orsak;
    }
    return {};
}

namespace {

using NB = Natvillkor::Bedomning;

NB bedomning(Kontrollutfall u)
{
    switch (u) {
    case Kontrollutfall::Uppfyllt: return NB::Uppfyllt;
    case Kontrollutfall::Ej_Uppfyllt: return NB::Ej_Uppfyllt;
    case Kontrollutfall::Ej_Kontrollerat: break;
    }
    // Whatever is not a clear yes or no ends as not checked.
    return NB::Ej_Kontrollerat;
}

Natvillkor brytvillkor(const Brytvillkorsresultat& b)
{
    Natvillkor v{"Brytvillkoret", "", bedomning(b.Utfall), b.Orsak, ""};
    // An unchecked condition keeps the reason it came with and shows no figures.
    if (b.Utfall == Kontrollutfall::Ej_Kontrollerat) return v;
    v.siffror = "Ik3 max vid början " + Hela(b.Ik3) + " A, brytförmåga " + Hela(b.Brytstrom) + " A";
    if (b.Utfall == Kontrollutfall::Ej_Uppfyllt)
        v.orsak = "Ik3 max " + Hela(b.Ik3) + " A är större än brytförmågan " + Hela(b.Brytstrom) + " A";
    return v;
}

Natvillkor selektivitet(const Selektivitetsresultat& s, std::string_view matare)
{
    // Starts as not checked, which Ej_Bedomd keeps, adding only a reason; the other grades replace
    // it.
    Natvillkor v{"Selektiviteten med ”" + std::string(matare) + "”", "", NB::Ej_Kontrollerat, "", ""};
    v.siffror = "I_nf " + Hela(s.Matare.I_nf) + " A i matande skydd, I_f " + Hela(s.Rad.I_f) + " A i radens";
    if (s.Matare.I_m_min) v.siffror += ", I_m,min " + Hela(*s.Matare.I_m_min) + " A i matande skydd";
    // Set for every grade, so utslag() shows this text and falls back on bedomning and orsak only
    // if it is empty.
    v.verdikt = Selektivitetstext(s);
    switch (s.Grad) {
    case Selektivitetsgrad::Selektivt: v.bedomning = NB::Uppfyllt; break;
    case Selektivitetsgrad::Ej_Selektivt: v.bedomning = NB::Ej_Uppfyllt; break;
    // Selective up to a current: a limit, not a failure.
    case Selektivitetsgrad::Selektivt_Upp_Till: v.bedomning = NB::Uppfyllt; break;
    case Selektivitetsgrad::Ej_Bedomd: v.orsak = "skydden saknar värden för en bedömning"; break;
    }
    return v;
}

}  // namespace

Natredovisning Redovisa_I_Natet(const Radgrund& g, const Ledningsnat& nat, std::size_t rad, char decimaltecken)
{
    Natredovisning r;
    const Natutfall n = nat.utfall(rad);
    // A row the tree does not check gives its reason alone, with no start figures and no verdicts.
    if (n.Lage != Radlage::Kontrollerad) {
        r.ej_kontrollerad = nat.orsak(rad);
        return r;
    }
    r.start = Natuppgifter::Start{n.Matare.has_value(), n.Ik1_Borjan, n.Spanningsfall_Borjan, n.Fordelningskrets,
                                  n.Matare ? std::string(nat.beteckning(*n.Matare)) : std::string()};
    if (std::string fran = Borjan_Fran_Matare(nat, rad); !fran.empty()) r.rader.push_back(std::move(fran));
    // Without a case the start figures and the feeder line are still given, but the verdicts below
    // need it.
    if (!g.fall) return r;
    if (std::string notis = Kretsnotis(*g.fall, n); !notis.empty()) r.rader.push_back(std::move(notis));
    if (n.Matare && n.Spanningsfall_Totalt)
        r.rader.push_back("Spänningsfall från anslutningspunkten till radens slut " +
                          Med_Decimaler(*n.Spanningsfall_Totalt, 2, decimaltecken) + " %");
    // Judged on the same two figures as the cell in iNatet, so the list and this account agree.
    r.villkor.push_back(brytvillkor(Brytvillkor(n.Ik3_Borjan, g.brytformaga)));
    const std::optional<Villkorsfall> v = Villkorsfall_I_Natet(*g.fall, n);
    // Kept whatever its outcome, while iNatet lets only a failure change the short-circuit cell.
    r.genomslapp = Genomslapp_Vid_Ik3(*v, n.Ik3_Borjan);
    // The verdict names the feeder, so a feeder is required as well as a result.
    if (const std::optional<Selektivitetsresultat> s = nat.selektivitet(rad); s && n.Matare) {
        r.villkor.push_back(selektivitet(*s, nat.beteckning(*n.Matare)));
        // Pushed among the ordinary lines; Som_Natuppgifter finds it again by its exact text.
        r.rader.push_back(Selektivitetsnotis);
    }
    return r;
}

Natredovisning Redovisa_Ensam(const Radgrund& g, std::string_view beteckning, char decimaltecken)
{
    return Redovisa_I_Natet(g, ensamtrad(g, beteckning), 0, decimaltecken);
}

Natuppgifter Som_Natuppgifter(const Natredovisning& r)
{
    using B = Natvillkor::Bedomning;
    using U = Natvillkorsrad::Bedomning;
    Natuppgifter ut;
    ut.start = r.start;
    ut.ej_kontrollerad = r.ej_kontrollerad;
    const auto som = [](B b) {
        return b == B::Uppfyllt ? U::Uppfyllt : b == B::Ej_Uppfyllt ? U::Ej_Uppfyllt : U::Ej_Kontrollerat;
    };
    // The selectivity note is told apart by comparing text, so it must be pushed as that same
    // constant or it lands among the plain lines.
    for (const std::string& rad : r.rader) (rad == Selektivitetsnotis ? ut.anmarkningar : ut.rader).push_back(rad);
    for (const Natvillkor& v : r.villkor) ut.villkor.push_back({v.namn, v.utslag(), v.siffror, som(v.bedomning)});
    // The outcome is translated twice, first to Natvillkor's judgement and then by som to the
    // record's, so that both mappings stay in one place each.
    if (const std::optional<Genomslappsresultat>& g = r.genomslapp)
        ut.genomslapp = Natuppgifter::Genomslapp{som(bedomning(g->Utfall)), g->Ik3, g->I2t, g->Tal, g->Orsak};
    return ut;
}

}  // namespace dim
