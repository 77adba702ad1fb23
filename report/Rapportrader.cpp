#include "report/Rapportrader.h"

#include "common/Talformer.h"
#include "dimensioning/Totalfaktor.h"
#include "report/Forlaggningsmening.h"
#include "report/Kabelbeteckning.h"
#include "conditions/Villkorsredovisning.h"
#include "window/NyOverlast.h"

namespace dim {
namespace {

std::string vald(const Kombinationsruta& ruta) { return ruta.post(ruta.valtIndex()); }

void lagg(std::vector<std::string>& rader, std::initializer_list<std::string> nya)
{
    rader.insert(rader.end(), nya);
}

void forutsattningarOchResultat(const NyOverlast& f, const Kabelbeteckning& k, std::vector<std::string>& r)
{
    const std::string kabel = k.prefix + k.beteckning;
    if (f.SSTab1.flik() == 0) {
        lagg(r, {"BERÄKNING AV STRÖMVÄRDET FÖR DEN ANGIVNA AREAN", "", "FÖRUTSÄTTNINGAR:", kabel, vald(f.InmatnBox), "",
                 "RESULTAT", "Totala strömvärdet: " + f.ResText.text(),
                 "Inställning på skyddet: " + f.StromInst.text()});
    } else {
        lagg(r, {"BERÄKNING AV AREAN SOM BEHÖVS FÖR ATT ÖVERFÖRA DEN ANGIVNA STRÖMMEN", "", "FÖRUTSÄTTNINGAR:",
                 "Belastningsström: Totalt " + f.InmatnText.text() + " A i " + k.prefix, vald(f.InmatnBox), "",
                 "RESULTAT", k.ingen_area ? "Ingen standardarea räcker för den angivna strömmen" : kabel,
                 "Inställning på skyddet: " + f.StromInst.text()});
    }
}

// Ground conditions shared by both ways of laying in ground.
std::vector<std::string> mark(const NyOverlast& f, const std::string& forlaggning, const Textruta& anhopning,
                              const Varde& aFakt, const Varde& vFakt)
{
    const char d = f.decimaltecken();
    return {"Förläggning " + f.Forlsatt.text() + forlaggning,
            "Omgivningstemperatur i mark: " + vald(f.MarkTemp) + " grader",
            "Värmeresistivitet " + vald(f.Resistiv),
            "Förläggningsdjup " + vald(f.ForlDjup) + " meter",
            "Anhopning av " + anhopning.text() + " kablar ",
            "Delfaktor anhopning: " + PrintatTal(aFakt, d),
            "Delfaktor omgivningstemperatur: " + PrintatTal(f.T.TFakt_Mark, d),
            "Delfaktor resistivitet: " + PrintatTal(vFakt, d),
            "Delfaktor förläggningsdjup: " + PrintatTal(f.T.DFakt_Mark, d)};
}

}  // namespace

std::vector<std::string> Forlaggningsblock(const NyOverlast& f)
{
    const Berakningstillstand& t = f.T;
    const char d = f.decimaltecken();
    if (t.Vald_RorLuft > 0 || t.Vald_DirLuft > 0) {
        return {"Förläggning " + f.Forlsatt.text() + " i " + " luft ",
                "Omgivningstemperatur: " + vald(f.LuftTemp) + " grader",
                "Anhopning av " + f.Luftkab.text() + " kablar ",
                "Delfaktor anhopning: " + PrintatTal(t.Delfakt_Anh, d),
                "Delfaktor omgivningstemperatur: " + PrintatTal(t.TFakt_Luft, d)};
    }
    if (t.Vald_Mark2 > 0) return mark(f, " i rör i mark ", f.Markror, Varde(t.AFakt_Markror), t.VFakt_Ror);
    if (t.Vald_Mark1 > 0) return mark(f, " i mark", f.Markkab, t.AFakt_Mark, t.VFakt_Direkt);
    return {};
}

namespace {

// The notice: with a length the other three conditions are checked below, and one line
// says so instead of the three.
std::vector<std::string> obs(bool villkorNedan)
{
    if (villkorNedan)
        return {"",
                "OBS!!",
                "Detta program dimensionerar för Överlastvillkoret",
                "Övriga tre krav (utlösnings-, kortslutnings- och spänningsfallsvillkoren) redovisas nedan under "
                "ÖVRIGA VILLKOR",
                "",
                ""};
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

std::vector<std::string> Rapportrader(const NyOverlast& f, const Kabelbeteckning& k)
{
    const std::vector<std::string> villkor = Villkorsrader(Redovisa_Villkor(f.Las_Utfall(), f.decimaltecken()));
    std::vector<std::string> r = obs(!villkor.empty());
    forutsattningarOchResultat(f, k, r);
    lagg(r, {"", "DETALJERADE UPPGIFTER", "Individuella strömvärdet: " + SignedText(Varde(f.Stromv.text())) + " A"});
    // The current value 0 says nothing of why; where the reason is the temperature, it follows.
    if (const std::string grans = f.Temperaturgrans(); !grans.empty()) r.push_back(grans);
    r.push_back("Typ av ledning: " + f.Ledning.post(f.T.Ledningstyp));
    const std::vector<std::string> block = Forlaggningsblock(f);
    r.insert(r.end(), block.begin(), block.end());
    lagg(r,
         {"Total reduktionsfaktor: " + Totalfaktor_Text(f.T, f.decimaltecken()), Forlaggningsmening(f.Las_Utfall())});
    r.insert(r.end(), villkor.begin(), villkor.end());
    return r;
}

}  // namespace dim
