#include "conditions/Villkorsbedomning.h"

#include "common/LasTal.h"
#include "dimensioning/Parallella.h"
#include "records/Listindex.h"
#include "conditions/Startvarden.h"
#include "conditions/Villkorstal.h"
#include "dimensioning/Aterledare.h"
#include "records/Kabelfalt.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dim {
namespace {

std::optional<double> tal(const std::string& text) { return Las_Villkorstal(text); }

std::vector<std::string> felaktiga(const Kabelfall& f)
{
    std::vector<std::string> ut;
    for (const Kabelfalt& k : Kabelfalten) {
        if (k.slag != Faltslag::Villkorstal) continue;
        const std::string& text = f.*k.text;
        const std::string fel = Villkorsfel(k, text);
        if (!fel.empty()) ut.push_back(std::string(k.rubrik) + ": \u201D" + text + "\u201D " + fel + ".");
    }
    if (f.Sida == 1 && !Ar_Tom(f.Vald)) ut.push_back(Vald_Pa_Areasidan(f.Vald));
    return ut;
}

// The count as the sizing reads it, where it is a whole number of 1 or more.
bool heltaligtAntal(const Kabelfall& f)
{
    const double n = Las_Tal(f.Paraledn);
    return n == Antal_Parallella(f.Paraledn) && n == std::floor(n);
}

bool arBrytare(std::int16_t skydd) { return skydd == Skyddstyp::MCCB || skydd == Skyddstyp::Effektbrytare; }

// What the conditions cannot judge, in words; empty where they can.
std::string utanfor(const Utfall& u)
{
    const std::int16_t ledning = u.T.Ledningstyp;
    if (ledning == Ledningstyp::Luftledning_Vagratt || ledning == Ledningstyp::Luftledning_Lodratt)
        return "Luftledningar kontrolleras inte.";
    if (u.T.Isoleringstyp == Isoleringstyp::Oisolerad) return "Oisolerade ledare kontrolleras inte.";
    if (u.T.Ledarmaterial == Ledarmaterial::AlMg || u.T.Ledarmaterial == Ledarmaterial::FeAl)
        return "Ledare av AlMg och FeAl kontrolleras inte.";
    if (u.Strom() <= 0) return "Dimensioneringen ger inget strömvärde.";
    if (u.fall.Sida == 1 && !u.Area_Hittad()) return "Ingen area räcker för inställningen.";
    if (u.Area() <= 0) return "Kabeln har ingen area.";
    if (!heltaligtAntal(u.fall)) return Inget_Heltaligt_Antal;
    return {};
}

Villkorsskydd skydd(std::int16_t s)
{
    switch (s) {
    case Skyddstyp::Individuell_Sakring: return Villkorsskydd::Individuell_Sakring;
    case Skyddstyp::Dvargbrytare: return Villkorsskydd::Dvargbrytare;
    case Skyddstyp::MCCB:
    case Skyddstyp::Effektbrytare: return Villkorsskydd::Effektbrytare;
    default: return Villkorsskydd::Gemensam_Sakring;
    }
}

Villkorsisolering isolering(std::int16_t i)
{
    switch (i) {
    case Isoleringstyp::PEX_EPR: return Villkorsisolering::PEX_EPR;
    case Isoleringstyp::Mineral_70: return Villkorsisolering::Mineral_70;
    case Isoleringstyp::Mineral_105: return Villkorsisolering::Mineral_105;
    default: return Villkorsisolering::PVC;
    }
}

void lasKabel(const Utfall& u, Villkorsfall& v)
{
    const Kabelfall& f = u.fall;
    v.Area = u.Area();
    v.Area_PE = Area_Aterledare(f.Ledning, f.Material, f.Isol, f.Isolberor == 1, u.T.Kabelarea).tal();
    const std::int16_t material = u.T.Ledarmaterial;
    v.Fas = material == Ledarmaterial::Cu_Cu ? Ledarmetall::Cu : Ledarmetall::Al;
    v.PE = material == Ledarmaterial::Al_Al ? Ledarmetall::Al : Ledarmetall::Cu;
    v.Isolering = isolering(u.T.Isoleringstyp);
    v.Parallella = Antal_Parallella(f.Paraledn);
}

// The device value and the total that an empty Belastning takes: page 1 the typed setting
// (its share per cable for a fuse on each cable), page 0 the chosen device where one is
// given, else the shown device value (times N for a fuse on each cable). An empty Momentan
// is 10 times the device's Ir.
void lasSkydd(const Utfall& u, Villkorsfall& v)
{
    const Kabelfall& f = u.fall;
    const auto s = static_cast<std::int16_t>(f.InmatnBox);
    v.Skydd = skydd(s);
    const bool perKabel = v.Skydd == Villkorsskydd::Individuell_Sakring;
    double total = 0;
    if (f.Sida == 1) {
        total = Las_Tal(f.InmatnText);
        v.Skyddsvarde = perKabel ? total / v.Parallella : total;
        v.Installning = true;
    } else {
        const double tillatet = u.Skyddsvarde();
        v.Skyddsvarde = tillatet;
        if (const std::optional<double> vald = tal(f.Vald)) {
            v.Skyddsvarde = *vald;
            v.Tillatet = tillatet;
        }
        total = perKabel ? v.Skyddsvarde * v.Parallella : v.Skyddsvarde;
    }
    v.Belastning = tal(f.Belastning).value_or(total);
    v.Momentan = tal(f.Momentan).value_or(arBrytare(s) ? 10 * v.Skyddsvarde : 0);
}

void lasIndata(const Kabelfall& f, Villkorsfall& v)
{
    v.Langd = *tal(f.Langd);
    v.Fasfaktor = f.Nat == 1 ? 2 : 1;
    v.Cosfi = tal(f.Cosfi).value_or(0.8);
    v.Ik1 = tal(f.Ik1);
    v.Krets = f.Krets == 1 ? Kretstyp::Med_Uttag : f.Krets == 2 ? Kretstyp::Matande_Ledning : Kretstyp::Fast_Ansluten;
    v.Tid = f.Tid == 1 ? Utlosningstid::Kort : f.Tid == 2 ? Utlosningstid::Lang : Utlosningstid::Automatiskt;
    v.Karakteristik = f.Karakteristik == 0   ? Brytarkarakteristik::B
                      : f.Karakteristik == 2 ? Brytarkarakteristik::D
                                             : Brytarkarakteristik::C;
    v.I2t = tal(f.I2t);
    v.MaxFall = tal(f.MaxFall).value_or(4);
}

// A figure no list cell or report can show: not finite, or beyond the fifteen digits a
// double carries, where the fixed decimals would be digits of nothing. Such a figure comes
// only from an absurd input, so each given input behind it is named as the fault.
constexpr double Storsta_Figur = 1e15;

bool visbar(double x) { return std::isfinite(x) && std::fabs(x) < Storsta_Figur; }

std::vector<std::string> figurfel(const Kabelfall& f, const Villkorsresultat& r)
{
    struct Figur {
        const char* namn;
        bool visbar;
        std::vector<std::string Kabelfall::*> rutor;
    };
    using N = Kabelfall;
    std::vector<Figur> figurer = {
        {"skyddets värde", visbar(r.Overlast.Skyddsvarde) && visbar(r.Overlast.Tillatet), {&N::Vald}},
        // An empty load is the device's.
        {"spänningsfallet",
         visbar(r.Spanningsfall.Volt) && visbar(r.Spanningsfall.Procent),
         {&N::Langd, &N::Belastning, &N::Vald}}};
    if (r.Utlosning) {
        const Utlosningsresultat& u = *r.Utlosning;
        figurer.push_back(
            {"Ik1 vid slutet", visbar(u.Z0) && visbar(u.Z_Per_Meter) && visbar(u.Ik1_Slut), {&N::Ik1, &N::Langd}});
        figurer.push_back({"Ia", !u.Ia || visbar(*u.Ia), {&N::Momentan, &N::Vald}});
    }
    if (r.Kortslutning)
        figurer.push_back({"kortslutningsenergin",
                           visbar(r.Kortslutning->Strom) && visbar(r.Kortslutning->Energi),
                           {&N::Ik1, &N::Langd}});
    // One sentence for each given input behind a figure that cannot be shown, naming them all.
    std::vector<std::string> ut;
    for (const Kabelfalt& ruta : Kabelfalten) {
        if (ruta.slag != Faltslag::Villkorstal) continue;
        const std::string& text = f.*ruta.text;
        if (Ar_Tom(text)) continue;
        std::vector<const char*> namn;
        for (const Figur& fig : figurer)
            if (!fig.visbar && std::find(fig.rutor.begin(), fig.rutor.end(), ruta.text) != fig.rutor.end())
                namn.push_back(fig.namn);
        if (namn.empty()) continue;
        std::string lista;
        for (std::size_t i = 0; i < namn.size(); ++i)
            lista += (i == 0 ? "" : i + 1 == namn.size() ? " och " : ", ") + std::string(namn[i]);
        ut.push_back(std::string(ruta.rubrik) + ": \u201D" + text + "\u201D ger " + lista +
                     (namn.size() == 1 ? " ett värde" : " värden") + " som inte kan visas.");
    }
    return ut;
}

}  // namespace

Villkorsbedomning Bedom_Villkor(const Utfall& u)
{
    using L = Villkorsbedomning::Lage;
    const Kabelfall& f = u.fall;
    Villkorsbedomning b;
    if (Ar_Tom(f.Langd)) return b;
    b.orsaker = felaktiga(f);
    if (!b.orsaker.empty()) {
        b.lage = L::Felaktig_Indata;
        return b;
    }
    if (!u.natet.ej_kontrollerad.empty()) {
        b.lage = L::Ej_Kontrollerat;
        b.orsaker.push_back(u.natet.ej_kontrollerad);
        return b;
    }
    if (std::string orsak = utanfor(u); !orsak.empty()) {
        b.lage = L::Ej_Kontrollerat;
        b.orsaker.push_back(std::move(orsak));
        return b;
    }
    lasKabel(u, b.fall);
    lasSkydd(u, b.fall);
    lasIndata(f, b.fall);
    // A row of a list checks as the tree leaves it, as the list's columns do.
    if (const std::optional<Natuppgifter::Start>& s = u.natet.start)
        b.fall = Med_Startvarden(b.fall, s->Matad, s->Ik1, s->Spanningsfall, s->Fordelningskrets);
    if (b.fall.Skyddsvarde <= 0) {
        b.lage = L::Ej_Kontrollerat;
        b.orsaker.push_back("Skyddet har inget värde.");
        return b;
    }
    b.lage = L::Kontrollerat;
    b.resultat = Kontrollera(b.fall);
    if (std::vector<std::string> orsaker = figurfel(f, b.resultat); !orsaker.empty()) {
        b.lage = L::Felaktig_Indata;
        b.orsaker = std::move(orsaker);
        b.resultat = {};
    }
    return b;
}

}  // namespace dim
