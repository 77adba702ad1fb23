/*
 * Words the judgement of a sized case as Swedish report text. Redovisa_Villkor has Bedom_Villkor
 * judge the case and builds one Villkorsutfall per condition, and Villkorsrader then flattens the
 * result into lines broken to the page width. A case that was not checked carries its reasons
 * instead of verdicts, while what the network tree says is passed on in both cases. The wording
 * helpers take both the typed boxes and the finished Villkorsfall where they must tell a default
 * from a given value.
 */
#include "conditions/Villkorsredovisning.h"

#include "conditions/Felredovisning.h"
#include "conditions/Villkorsbedomning.h"
#include "conditions/Villkorstal.h"
#include "conditions/Villkorstexter.h"
#include "records/Kabelfalt.h"

#include <algorithm>
#include <string_view>

namespace dim {
namespace {

using B = Villkorsutfall::Bedomning;

// Carries the decimal sign through the wording helpers, so that one report uses the same sign
// throughout.
struct Format {
    char d;
    std::string tal(double v, int decimaler) const { return Med_Decimaler(v, decimaler, d); }
    // Significant figures enough for a hand check, without trailing zeros.
    std::string kort(double v) const
    {
        // Fewer decimals the larger the value: none from 100, one from 10, two from 1, otherwise
        // four, so that a small figure such as 0.0225 keeps its digits.
        const int decimaler = v >= 100 ? 0 : v >= 10 ? 1 : v >= 1 ? 2 : 4;
        std::string s = tal(v, decimaler);
        // Zeros are trimmed only behind a decimal sign; without this test 400 would become 4. With
        // a comma, 16,0 loses its zero and then the comma.
        if (s.find(d) != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == d) s.pop_back();
        }
        return s;
    }
};

bool tom(const std::string& text) { return Ar_Tom(text); }

// The case has its defaults filled in already, so whether a value was typed can be seen only from
// the box.
const char* forval(bool tomRuta) { return tomRuta ? " (förval)" : ""; }

std::string skyddstext(const Villkorsfall& v, const Format& t)
{
    switch (v.Skydd) {
    case Villkorsskydd::Individuell_Sakring:
        return "gG " + t.kort(v.Skyddsvarde) + (v.Parallella > 1 ? " A på varje kabel" : " A");
    case Villkorsskydd::Gemensam_Sakring: return "gG " + t.kort(v.Skyddsvarde) + " A";
    case Villkorsskydd::Dvargbrytare: {
        // Indexed by the enum's value, so the letters must stand in the order of
        // Brytarkarakteristik.
        static const char* const namn[] = {"B", "C", "D"};
        return "dvärgbrytare " + std::string(namn[static_cast<int>(v.Karakteristik)]) + t.kort(v.Skyddsvarde);
    }
    case Villkorsskydd::Effektbrytare: return "effektbrytare Ir " + t.kort(v.Skyddsvarde) + " A";
    }
    return {};
}

const char* kretstext(Kretstyp k)
{
    switch (k) {
    case Kretstyp::Fast_Ansluten: return "slutkrets för fast ansluten utrustning";
    case Kretstyp::Med_Uttag: return "slutkrets med uttag";
    case Kretstyp::Matande_Ledning: return "matande ledning";
    }
    return "";
}

// A fed row's limit is the whole path's: what its feeders have used of it is gone before the
// row starts, and the row's own drop is checked against what is left.
std::string spanningsfallsgrans(const Kabelfall& f, const Villkorsfall& v, const Natuppgifter& n, const Format& t)
{
    const Natuppgifter::Start* s = n.matad();
    if (!s) return "spänningsfall högst " + t.kort(v.MaxFall) + " %" + forval(tom(f.MaxFall));
    // MaxFall holds what is left for the row, so the feeders' drop is added back to show the whole
    // path's limit: 2.5 % left after 1.5 % used reads as 4 %.
    const std::string grans = "spänningsfall högst " + t.kort(v.MaxFall + s->Spanningsfall) + " %" +
                              forval(tom(f.MaxFall)) + " från anslutningspunkten, ";
    const std::string fore = t.tal(s->Spanningsfall, 2) + " %";
    // A remainder of zero or less means that the feeders alone have used up the limit.
    if (!(v.MaxFall > 0)) return grans + "redan " + fore + " fram till radens början: inget kvar för raden";
    return grans + "varav " + t.tal(v.MaxFall, 2) + " % kvar för raden efter " + fore + " fram till dess början";
}

// Lists the values the check really used, defaults included, and marks those that came from an
// empty box. The figures are read from v and the marks from f.
std::vector<std::string> indata(const Kabelfall& f, const Villkorsfall& v, const Natuppgifter& n, const Format& t)
{
    std::vector<std::string> ut;
    ut.push_back("Längd " + t.kort(v.Langd) + " m, " + Vald_Post(kabelfaltposter::Nat, f.Nat) + ", cos φ " +
                 t.kort(v.Cosfi) + forval(tom(f.Cosfi)) + ", " + spanningsfallsgrans(f, v, n, t));
    std::string skydd = "Skydd " + skyddstext(v, t) + (v.Tillatet ? " (valt skydd)" : "");
    if (v.Skydd == Villkorsskydd::Effektbrytare)
        skydd += ", momentan utlösning Ii " + t.kort(v.Momentan) + " A" + (tom(f.Momentan) ? " (10 × Ir)" : "");
    ut.push_back(skydd + ", belastningsström Ib " + t.kort(v.Belastning) + " A" +
                 (tom(f.Belastning) ? " (skyddets värde)" : "") + ", " + kretstext(v.Krets));
    std::string fel = v.Ik1 ? "Ik1 min vid kabelns början " + t.kort(*v.Ik1) + " A" : "Ik1 min ej angiven";
    if (v.I2t) fel += ", skyddets I²t " + t.kort(*v.I2t) + " A²s";
    ut.push_back(fel);
    return ut;
}

// "63 A", "63 A per kabel"
std::string skyddsvarde(const Villkorsfall& v, double varde, const Format& t)
{
    // With a single cable the fuse's value is also the whole circuit's, so the addition would say
    // nothing.
    const bool perKabel = v.Skydd == Villkorsskydd::Individuell_Sakring && v.Parallella > 1;
    return t.kort(varde) + (perKabel ? " A per kabel" : " A");
}

Villkorsutfall overlast(const Villkorsfall& v, const Overlastresultat& r, const Format& t)
{
    Villkorsutfall u{"Överlastvillkoret", "", B::Uppfyllt, ""};
    // Without a Tillatet there is no chosen device to compare, so the verdict stays at Uppfyllt
    // and r.Uppfyllt is not consulted. The text differs because on the area side the setting was
    // the input, and otherwise the device value was the result.
    if (!v.Tillatet) {
        u.siffror = v.Installning ? "Arean är dimensionerad för skyddet " + skyddsvarde(v, r.Skyddsvarde, t)
                                  : "Skyddet " + skyddsvarde(v, r.Skyddsvarde, t) +
                                        " är det största som dimensioneringen tillåter";
        return u;
    }
    u.siffror = "Valt skydd " + skyddsvarde(v, r.Skyddsvarde, t) + ", tillåtet " + skyddsvarde(v, r.Tillatet, t);
    if (!r.Uppfyllt) {
        u.bedomning = B::Ej_Uppfyllt;
        u.orsak = "Valt skydd " + t.kort(r.Skyddsvarde) + " A är större än tillåtna " + t.kort(r.Tillatet) + " A";
    }
    return u;
}

// Joins the figures with line breaks, which laggTillUtslag splits on again; an empty list gives an
// empty text.
std::string sammanfogad(const std::vector<std::string>& rader)
{
    std::string ut;
    for (const std::string& r : rader) ut += (ut.empty() ? "" : "\n") + r;
    return ut;
}

Villkorsutfall spanningsfall(const Villkorsfall& v, const Spanningsfallsresultat& r, const Natuppgifter& n,
                             const Format& t)
{
    Villkorsutfall u{"Spänningsfallsvillkoret",
                     "u " + t.tal(r.Volt, 2) + " V, Δu " + t.tal(r.Procent, 2) + " % av 230 V", B::Uppfyllt, ""};
    if (!r.Uppfyllt) {
        u.bedomning = B::Ej_Uppfyllt;
        // A fed row is told what was left for it. When the feeders have already passed the limit,
        // the remainder is negative and is shown as 0,00 %.
        u.orsak = "Δu " + t.tal(r.Procent, 2) + " % är mer än " +
                  (n.matad() ? "de " + t.tal(std::max(v.MaxFall, 0.0), 2) + " % som är kvar för raden"
                             : t.kort(v.MaxFall) + " %");
    }
    return u;
}

Villkorsutfall utlosning(const Villkorsfall& v, const Villkorsresultat& r, const Format& t)
{
    // Starts as the answer for a case without Ik1; the verdict, figures and reason are replaced
    // once a result is known to exist.
    Villkorsutfall u{"Utlösningsvillkoret", "", B::Ej_Kontrollerat, "Ik1 min är inte angiven"};
    if (!r.Utlosning) return u;
    const Utlosningsresultat& x = *r.Utlosning;
    const Felfall& styrande = x.Fel.at(x.Styrande);
    std::vector<std::string> rader = Felstromsrader(v, x, t.d);
    rader.push_back("Minsta ström i skyddet " + Hela(styrande.I_Skydd) + " A (" +
                    Felstallets_Namn(styrande.Stalle, v.Parallella, t.d) + "), Ia " +
                    (x.Ia ? En_Decimal(*x.Ia, t.d) + " A" : "saknas") + " (" + t.kort(x.Tid) + " s)");
    u.siffror = sammanfogad(rader);
    u.bedomning = x.Uppfyllt ? B::Uppfyllt : B::Ej_Uppfyllt;
    u.orsak.clear();
    // A missing Ia also leaves Uppfyllt false, so it is tested first: the next branch dereferences
    // Ia.
    if (!x.Ia)
        u.orsak = "säkringar över 1250 A har inget Ia i tabellen";
    else if (!x.Uppfyllt)
        u.orsak = "strömmen i skyddet " + Hela(styrande.I_Skydd) + " A vid " +
                  Felstallets_Namn(styrande.Stalle, v.Parallella, t.d) + " är mindre än Ia " + En_Decimal(*x.Ia, t.d) +
                  " A";
    return u;
}

using Genomslapp = Natuppgifter::Genomslapp;

// A breaker's let-through at Ik3 max, the second point of the short-circuit condition.
std::string genomslappsrad(const Genomslapp& g, const Format& t)
{
    using GB = Natvillkorsrad::Bedomning;
    if (g.bedomning == GB::Ej_Kontrollerat)
        return "brytarens genomsläppta energi vid Ik3 max är inte kontrollerad: " + g.orsak;
    return "Ik3 max vid början " + Hela(g.Ik3) + " A: brytarens I²t " + t.tal(g.I2t, 0) + " A²s";
}

bool genomslappEjUppfyllt(const std::optional<Genomslapp>& g)
{
    return g && g->bedomning == Natvillkorsrad::Bedomning::Ej_Uppfyllt;
}

std::string genomslappsorsak(const Genomslapp& g, const Format& t)
{
    return "brytarens I²t " + t.tal(g.I2t, 0) + " A²s vid Ik3 max är mer än k²S² " + t.tal(g.Tal, 0) + " A²s";
}

// The faults at Ik1 min, and for a breaker in a list's tree the let-through at Ik3 max too:
// a failure at either point fails the condition, as the list's column says.
Villkorsutfall kortslutning(const Villkorsfall& v, const Villkorsresultat& r, const Format& t,
                            const std::optional<Genomslapp>& g)
{
    Villkorsutfall u{"Kortslutningsvillkoret", "", B::Ej_Kontrollerat, "Ik1 min är inte angiven"};
    // Kontrollera calls Kortslutning whenever it has a disconnection result, so an empty one here
    // means that no k exists, not that Ik1 is missing.
    if (r.Utlosning && !r.Kortslutning) {
        u.orsak = "tabell 43A ger inget k för aluminium med mineralisolering";
        return u;
    }
    std::vector<std::string> rader;
    if (r.Utlosning) {
        const Kortslutningsresultat& k = *r.Kortslutning;
        u.bedomning = k.Uppfyllt ? B::Uppfyllt : B::Ej_Uppfyllt;
        u.orsak.clear();
        // This line stands even when disconnection fails, in which case the energy lines below are
        // left out.
        rader.push_back("k " + t.kort(k.k_Fas) + "/" + t.kort(k.k_PE) + ", k²S² " + t.tal(k.Tal, 0) + " A²s");
        if (!r.Utlosning->Uppfyllt) {
            // The device's let-through is not known where it does not operate in time.
            u.orsak = "utlösningsvillkoret är inte uppfyllt";
        } else {
            const std::vector<std::string> energi = Felenergirader(v, *r.Utlosning, k, t.d);
            rader.insert(rader.end(), energi.begin(), energi.end());
            if (!k.Uppfyllt)
                u.orsak = "energin i kabeln vid " +
                          Felstallets_Namn(r.Utlosning->Fel.at(k.Styrande).Stalle, v.Parallella, t.d) +
                          " är mer än k²S² " + t.tal(k.Tal, 0) + " A²s";
        }
    } else if (g && g->bedomning != Natvillkorsrad::Bedomning::Ej_Kontrollerat) {
        // Without Ik1 the faults are not known, but the start's Ik3 max still is.
        rader.push_back("k²S² " + t.tal(g->Tal, 0) + " A²s");
    }
    // Added for an unchecked let-through too, since the line then tells why it was not checked.
    if (g) rader.push_back(genomslappsrad(*g, t));
    u.siffror = sammanfogad(rader);
    // The let-through can only worsen the verdict. If the faults failed as well, both reasons are
    // kept with a semicolon between them; otherwise its reason replaces the old one, including the
    // one about a missing Ik1.
    if (genomslappEjUppfyllt(g)) {
        const std::string orsak = genomslappsorsak(*g, t);
        u.orsak = u.bedomning == B::Ej_Uppfyllt ? u.orsak + "; " + orsak : orsak;
        u.bedomning = B::Ej_Uppfyllt;
    }
    return u;
}

// The page prints a line as it is, without wrapping it: a longer one is broken at a blank,
// and goes on indented under its start.
constexpr std::size_t Radlangd = 100;

// Counts characters, not bytes: in UTF-8 the continuation bytes have the top bits 10 and are
// skipped, so "Längd" is six bytes but counts as five. Counting bytes would break Swedish lines
// too early.
std::size_t tecken(std::string_view s)
{
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Breaks at the last blank that fits, drops that blank and repeats with the rest until it is short
// enough. Positions in the text are bytes, while the width is counted in characters.
void laggTillBruten(std::vector<std::string>& ut, std::string rad)
{
    const std::size_t indrag = rad.find_first_not_of(' ');
    // Four blanks deeper than the line's own start, so a line indented by two goes on at six.
    const std::string fortsattning(indrag == std::string::npos ? 4 : indrag + 4, ' ');
    while (tecken(rad) > Radlangd) {
        std::size_t brott = std::string::npos;
        for (std::size_t i = 0, n = 0; i < rad.size() && n <= Radlangd; ++i) {
            if ((static_cast<unsigned char>(rad[i]) & 0xC0) != 0x80) ++n;
            // The blank must lie beyond the continuation's indent. A break inside the indent would
            // put back at least as much as it removed, and the loop would not end. The blank
            // itself is counted, so a broken piece has at most 99 characters.
            if (rad[i] == ' ' && i > fortsattning.size() && n <= Radlangd) brott = i;
        }
        // With no blank to break at, the rest goes out whole, even though it is wider than the
        // page line.
        if (brott == std::string::npos) break;
        ut.push_back(rad.substr(0, brott));
        rad = fortsattning + rad.substr(brott + 1);
    }
    ut.push_back(std::move(rad));
}

// A verdict: its name and verdict, then its figures indented, a line each.
void laggTillUtslag(std::vector<std::string>& ut, const std::string& namn, const std::string& utslag,
                    const std::string& siffror)
{
    laggTillBruten(ut, namn + ": " + utslag);
    for (std::size_t start = 0; start < siffror.size();) {
        // The last figure line has no line break after it, so the search result is capped at the
        // end of the text; the next start then lies past the end and stops the loop.
        const std::size_t slut = std::min(siffror.find('\n', start), siffror.size());
        laggTillBruten(ut, "  " + siffror.substr(start, slut - start));
        start = slut + 1;
    }
}

// Each verdict of the tree as the conditions' own.
void laggTillNatet(std::vector<std::string>& ut, const Natuppgifter& n)
{
    for (const std::string& rad : n.rader) laggTillBruten(ut, rad);
    for (const Natvillkorsrad& v : n.villkor) laggTillUtslag(ut, v.namn, v.utslag, v.siffror);
    for (const std::string& rad : n.anmarkningar) laggTillBruten(ut, rad);
}

}  // namespace

// The reason is left out of a fulfilled verdict, so the other two need orsak set before they are
// printed.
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
    // False makes Villkorsrader return nothing at all, so an empty length leaves the whole section
    // out of the report.
    r.langd = b.lage != L::Ingen_Langd;
    // Copied before the early return below, because the tree's lines are printed for an unchecked
    // case too.
    r.natet = u.natet;
    if (b.lage != L::Kontrollerat) {
        r.ej_kontrollerat = b.orsaker;
        return r;
    }
    const Format t{decimaltecken};
    r.indata = indata(u.fall, b.fall, u.natet, t);
    // The order here is the order of the printed verdicts.
    r.villkor = {overlast(b.fall, b.resultat.Overlast, t), utlosning(b.fall, b.resultat, t),
                 kortslutning(b.fall, b.resultat, t, u.natet.genomslapp),
                 spanningsfall(b.fall, b.resultat.Spanningsfall, u.natet, t)};
    if (b.fall.Skydd == Villkorsskydd::Individuell_Sakring && b.fall.Parallella > 2)
        r.anmarkningar.push_back(
            "Med individuell säkring och fler än två parallella kablar rekommenderar IEC 60364-4-43 bilaga A skydd i "
            "båda ändar av varje kabel.");
    r.storsta_langd = std::to_string(b.resultat.Storsta_Langd) + " m";
    return r;
}

std::vector<std::string> Villkorsrader(const Villkorsredovisning& r)
{
    if (!r.langd) return {};
    std::vector<std::string> ut = {"", "ÖVRIGA VILLKOR"};
    // Bedom_Villkor gives at least one reason whenever it stops for anything but an empty length,
    // so a filled list marks the unchecked case. The verdicts and the largest length are not set
    // then and must not be printed.
    if (!r.ej_kontrollerat.empty()) {
        ut.push_back("Kontrolleras inte:");
        for (const std::string& rad : r.ej_kontrollerat) laggTillBruten(ut, rad);
        laggTillNatet(ut, r.natet);
        return ut;
    }
    for (const std::string& rad : r.indata) laggTillBruten(ut, rad);
    for (const Villkorsutfall& u : r.villkor) laggTillUtslag(ut, u.namn, u.utslag(), u.siffror);
    laggTillNatet(ut, r.natet);
    for (const std::string& rad : r.anmarkningar) laggTillBruten(ut, rad);
    ut.push_back("Största längd där utlösnings- och spänningsfallsvillkoren uppfylls: " + r.storsta_langd);
    ut.push_back(Villkorsantagande);
    return ut;
}

}  // namespace dim
