/*
 * Builds the report's text as one list of strings, a string for each printed line, top to bottom.
 * The conditions are worked out first, because whether there are any decides the wording of the
 * notice that opens the list. Then come the inputs and results of the page in use, the details,
 * the block for the way of laying, the total factor with its sentence, and last the conditions.
 * The case is only read here: inputs come from u.fall, part factors from u.T and already formatted
 * results from u.visat.
 */
#include "report/Rapportrader.h"

#include "common/Talformer.h"
#include "dimensioning/Totalfaktor.h"
#include "report/Forlaggningsmening.h"
#include "report/Kabelbeteckning.h"
#include "conditions/Villkorsredovisning.h"
#include "dimensioning/Temperaturgrans.h"
#include "records/Kabelfalt.h"

namespace dim {
namespace {

namespace p = kabelfaltposter;

// Appends the texts in the order given. The list holds strings of its own, so texts put together
// in the call itself can be passed.
void lagg(std::vector<std::string>& rader, std::initializer_list<std::string> nya)
{
    rader.insert(rader.end(), nya);
}

// The cable changes place with the question. When Sida is 0 the area is given and the cable stands
// among the inputs; otherwise the current is given and the cable is the first line under RESULTAT.
void forutsattningarOchResultat(const Utfall& u, const Kabelbeteckning& k, std::vector<std::string>& r)
{
    const Kabelfall& f = u.fall;
    // Joined with nothing between, so any space has to come from the parts themselves.
    const std::string kabel = k.prefix + k.beteckning;
    const std::string skydd = Vald_Post(p::InmatnBox, f.InmatnBox);
    if (f.Sida == 0) {
        lagg(r, {"BERÄKNING AV STRÖMVÄRDET FÖR DEN ANGIVNA AREAN", "", "FÖRUTSÄTTNINGAR:", kabel, skydd, "", "RESULTAT",
                 "Totala strömvärdet: " + u.visat.ResText, "Inställning på skyddet: " + u.visat.StromInst});
    } else {
        // The prefix stands alone in the load line, since the area is not an input here. When no
        // area is enough, a sentence takes the cable's line, so the lines after it keep their
        // places.
        lagg(r, {"BERÄKNING AV AREAN SOM BEHÖVS FÖR ATT ÖVERFÖRA DEN ANGIVNA STRÖMMEN", "",
                 "FÖRUTSÄTTNINGAR:", "Belastningsström: Totalt " + f.InmatnText + " A i " + k.prefix, skydd, "",
                 "RESULTAT", k.ingen_area ? "Ingen standardarea räcker för den angivna strömmen" : kabel,
                 "Inställning på skyddet: " + u.visat.StromInst});
    }
}

// Ground conditions shared by both ways of laying in ground.
std::vector<std::string> mark(const Utfall& u, char d, const std::string& forlaggning, const std::string& anhopning,
                              const Varde& aFakt, const Varde& vFakt)
{
    const Kabelfall& f = u.fall;
    // The caller passes what differs between the two ways: the wording, the number of cables, and
    // the factors for grouping and resistivity. The temperature and depth factors are the same
    // fields for both.
    return {"Förläggning " + u.visat.Forlsatt + forlaggning,
            "Omgivningstemperatur i mark: " + Vald_Post(p::MarkTemp, f.MarkTemp) + " grader",
            "Värmeresistivitet " + Vald_Post(p::Resistiv, f.Resistiv),
            "Förläggningsdjup " + Vald_Post(p::ForlDjup, f.ForlDjup) + " meter",
            "Anhopning av " + anhopning + " kablar ",
            "Delfaktor anhopning: " + PrintatTal(aFakt, d),
            "Delfaktor omgivningstemperatur: " + PrintatTal(u.T.TFakt_Mark, d),
            "Delfaktor resistivitet: " + PrintatTal(vFakt, d),
            "Delfaktor förläggningsdjup: " + PrintatTal(u.T.DFakt_Mark, d)};
}

}  // namespace

std::vector<std::string> Forlaggningsblock(const Utfall& u, char d)
{
    const Berakningstillstand& t = u.T;
    const Kabelfall& f = u.fall;
    // The tests run in order and the first that holds decides: air, then pipe in ground, then
    // directly in ground. Both ways in air share one block, which has neither resistivity nor
    // depth.
    if (t.Vald_RorLuft > 0 || t.Vald_DirLuft > 0) {
        return {"Förläggning " + u.visat.Forlsatt + " i " + " luft ",
                "Omgivningstemperatur: " + Vald_Post(p::LuftTemp, f.LuftTemp) + " grader",
                "Anhopning av " + f.Luftkab + " kablar ", "Delfaktor anhopning: " + PrintatTal(t.Delfakt_Anh, d),
                "Delfaktor omgivningstemperatur: " + PrintatTal(t.TFakt_Luft, d)};
    }
    if (t.Vald_Mark2 > 0) return mark(u, d, " i rör i mark ", f.Markror, Varde(t.AFakt_Markror), t.VFakt_Ror);
    if (t.Vald_Mark1 > 0) return mark(u, d, " i mark", f.Markkab, t.AFakt_Mark, t.VFakt_Direkt);
    // With no way chosen the block is empty, and the report goes straight from the type of cable
    // to the total factor.
    return {};
}

namespace {

// The notice: with a length the other three conditions are checked below, and the notice
// says so instead of naming the three.
std::vector<std::string> obs(bool villkorNedan)
{
    if (villkorNedan)
        return {"", "OBS!!", "Detta program dimensionerar för Överlastvillkoret",
                // Two lines: as one it runs past the printed page's right margin.
                "Övriga tre krav (utlösnings-, kortslutnings- och spänningsfallsvillkoren)",
                "redovisas nedan under ÖVRIGA VILLKOR", "", ""};
    return {"",
            "OBS!!",
            "Detta program hanterar bara Överlastvillkoret",
            "Övriga tre krav, som kontrolleras i Övriga villkor när längden anges, är: ",
            "Utlösningsvillkoret (att skyddet säkert löser ut vid en kortslutning)",
            "Kortslutningsvillkoret (att kabeln klarar kortslutningsströmmen)",
            "Spänningsfallsvillkoret (att spänningsfallet inte blir för stort för belastningsströmmen)",
            "",
            ""};
}

}  // namespace

std::vector<std::string> Rapportrader(const Utfall& u, const Kabelbeteckning& k, char d)
{
    const std::vector<std::string> villkor = Villkorsrader(Redovisa_Villkor(u, d));
    // The same list decides the notice here and is appended at the end, so the notice cannot
    // promise conditions below that are not printed.
    std::vector<std::string> r = obs(!villkor.empty());
    forutsattningarOchResultat(u, k, r);
    lagg(r, {"", "DETALJERADE UPPGIFTER", "Individuella strömvärdet: " + SignedText(Varde(u.Strom())) + " A"});
    // The current value 0 says nothing of why; where the reason is the temperature, it follows.
    if (const std::string grans = Temperaturgrans(u); !grans.empty()) r.push_back(grans);
    r.push_back("Typ av ledning: " + Vald_Post(p::Ledning, u.T.Ledningstyp));
    // Kept in a variable because begin and end must belong to the same vector; two calls would
    // give iterators into two different ones.
    const std::vector<std::string> block = Forlaggningsblock(u, d);
    r.insert(r.end(), block.begin(), block.end());
    lagg(r, {"Total reduktionsfaktor: " + Totalfaktor_Text(u.T, d), Forlaggningsmening(u)});
    // Adds nothing when there are no conditions; the sentence on the installation is then the last
    // line.
    r.insert(r.end(), villkor.begin(), villkor.end());
    return r;
}

}  // namespace dim
