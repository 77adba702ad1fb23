// Properties that a mistyped cell anywhere in the tables would break: the reference current
// grows with the area, and no factor rises as the count, the temperature, the resistivity or
// the depth grows.
#include "factors/AnhopningLuft.h"

#include "factors/AnhopningMark.h"
#include "factors/AnhopningRanna.h"
#include "factors/AnhopningStege.h"
#include "factors/Koefficienter.h"
#include "factors/TempFaktor.h"
#include "records/Listindex.h"
#include "tests/factors/Faktorhjalp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dim {
namespace {

using Koeffproc = Koefficientsats (*)(const Berakningstillstand&);

enum class Formel { Par1, Par2, TvaTermer };

struct Metod {
    const char* namn;
    Koeffproc proc;
    Formel formel;
    std::vector<int> ledningstyper;  // the cable types the search hands to the procedure
};

using namespace Ledningstyp;
const std::vector<int> Kablar = {Flerledare, Enledare_Triangel, Enledare_Plan};

const std::vector<Metod> Metoder = {
    {"A1", Koeff_A, Formel::Par1, Kablar},
    {"A2", Koeff_A, Formel::Par2, {Flerledare}},
    {"B1", Koeff_B, Formel::Par1, Kablar},
    {"B2", Koeff_B, Formel::Par2, {Flerledare}},
    {"C", Koeff_C, Formel::Par1, Kablar},
    {"D1", Koeff_D, Formel::TvaTermer, Kablar},
    {"E", Koeff_E, Formel::TvaTermer, {Flerledare}},
    {"F", Koeff_F, Formel::TvaTermer, {Enledare_Triangel, Enledare_Plan}},
    {"G", Koeff_G, Formel::TvaTermer, {Luftledning_Vagratt, Luftledning_Lodratt}},
};

struct Punkt {
    bool harSats;  // false where the table itself has no set for this area (mineral at 5 mm²)
    double strom;
};

Punkt Referensstrom(const Metod& m, int isol, int material, int typ, float area)
{
    Berakningstillstand t;
    t.Isoleringstyp = static_cast<std::int16_t>(isol);
    t.Ledarmaterial = static_cast<std::int16_t>(material);
    t.Ledningstyp = static_cast<std::int16_t>(typ);
    t.Kabelarea = area;
    const Koefficientsats k = m.proc(t);
    const bool harSats = k.x1 != 0 || k.y1 != 0 || k.x2 != 0 || k.y2 != 0;
    const float x1 = static_cast<float>(k.x1), y1 = static_cast<float>(k.y1);
    const float x2 = static_cast<float>(k.x2), y2 = static_cast<float>(k.y2);
    switch (m.formel) {
    case Formel::Par1: return {harSats, Stromvarde1(area, x1, y1)};
    case Formel::Par2: return {harSats, Stromvarde1(area, x2, y2)};
    case Formel::TvaTermer: break;
    }
    return {harSats, Stromvarde2(area, x1, y1, x2, y2)};
}

// Known exception, kept as the table gives it: with a mineral insulation the second term of
// Koeff_G outgrows the first above 300 mm². Mineral 70°C horizontal:
//   300 mm²: 25.17 · 300^0.5785 − 1.9e-11 · 300^5.15 = 682.2 − 108.6 = 573.6 A
//   400 mm²: 25.17 · 400^0.5785 − 1.9e-11 · 400^5.15 = 805.7 − 477.9 = 327.8 A
// and likewise 500.3 → 252.6 A (70°C vertical), 746.9 → 703.7 A (105°C horizontal) and
// 648.7 → 484.0 A (105°C vertical); from 500 mm² on some results are negative.
bool MineralG_OverTrehundra(const Metod& m, int isol, float storreArea)
{
    const bool mineral = isol == Isoleringstyp::Mineral_70 || isol == Isoleringstyp::Mineral_105;
    return std::string(m.namn) == "G" && mineral && storreArea >= 400;
}

void Vaxer_Med_Arean(const std::vector<float>& areor)
{
    for (const Metod& m : Metoder) {
        int satser = 0;
        for (int isol = Isoleringstyp::PVC; isol <= Isoleringstyp::Oisolerad; ++isol) {
            for (int material = Ledarmaterial::Cu_Cu; material <= Ledarmaterial::FeAl; ++material) {
                for (int typ : m.ledningstyper) {
                    bool foregaende = false;
                    Punkt fore{};
                    float foreArea = 0;
                    for (float s : areor) {
                        const Punkt p = Referensstrom(m, isol, material, typ, s);
                        if (!p.harSats) continue;  // a gap the table defines: no candidate
                        ++satser;
                        const std::string var = std::string(m.namn) + ", isolering " + std::to_string(isol) +
                                                ", material " + std::to_string(material) + ", typ " +
                                                std::to_string(typ) + ", " + std::to_string(foreArea) + " -> " +
                                                std::to_string(s) + " mm²";
                        if (foregaende) {
                            if (MineralG_OverTrehundra(m, isol, s))
                                EXPECT_LT(p.strom, fore.strom) << "the known exception no longer holds: " << var;
                            else
                                EXPECT_GT(p.strom, fore.strom) << var;
                        }
                        foregaende = true;
                        fore = p;
                        foreArea = s;
                    }
                }
            }
        }
        EXPECT_GT(satser, 0) << m.namn << " has no coefficient set at all";
    }
}

TEST(Egenskap, ReferensstrommenVaxerMedStandardarean)
{
    // The standard areas the area search tries; the search lies above the factors.
    Vaxer_Med_Arean({1.5f, 2.5f, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500, 630});
}

TEST(Egenskap, ReferensstrommenVaxerOverMineralgapet)
{
    // 5 mm² has no mineral set; the step from 4 to 6 mm² must still rise.
    Vaxer_Med_Arean({4, 5, 6});
}

// A series of factors in the order of a growing count, temperature or depth.
struct Serie {
    std::string namn;
    std::vector<std::pair<double, double>> punkter;  // (what grows, factor)
};

void Stiger_Aldrig(const Serie& s)
{
    for (std::size_t i = 1; i < s.punkter.size(); ++i)
        EXPECT_LE(s.punkter[i].second, s.punkter[i - 1].second)
            << s.namn << ": " << s.punkter[i - 1].first << " -> " << s.punkter[i].first;
}

std::vector<double> Antal(double fran, double till, double steg)
{
    std::vector<double> v;
    for (double n = fran; n <= till; n += steg) v.push_back(n);
    return v;
}

// The count as the window shows it, with a decimal comma.
std::string Text(double n)
{
    std::string s = std::to_string(n);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Up to the insulation's limit every band is warmer than the one before, so its factor is
// strictly lower; past the limit there is no factor (0) in every band.
void Faller_Till_Gransen(const Serie& s)
{
    bool forbi = false;
    for (std::size_t i = 0; i < s.punkter.size(); ++i) {
        const double f = s.punkter[i].second;
        if (f == 0) {
            forbi = true;
            continue;
        }
        EXPECT_FALSE(forbi) << s.namn << ": a factor after a band past the limit, index " << s.punkter[i].first;
        if (i > 0 && s.punkter[i - 1].second != 0) {
            EXPECT_LT(f, s.punkter[i - 1].second) << s.namn << ": " << s.punkter[i - 1].first << " -> " << s.punkter[i].first;
        }
    }
}

TEST(Egenskap, TemperaturfaktornFallerTillIsoleringensGrans)
{
    for (int isol = Isoleringstyp::PVC; isol <= Isoleringstyp::Oisolerad; ++isol) {
        Serie luft{"TFakt_Luft, isolering " + std::to_string(isol), {}};
        Serie mark{"TFakt_Mark, isolering " + std::to_string(isol), {}};
        for (int k = 0; k < 18; ++k) {
            Berakningstillstand t;
            t.Isoleringstyp = static_cast<std::int16_t>(isol);
            Kabelfall in;
            in.LuftTemp = k;
            in.MarkTemp = k;
            in.Mark2 = 1;
            Temp_Faktor(t, in);
            luft.punkter.emplace_back(k, t.TFakt_Luft.tal());
            mark.punkter.emplace_back(k, t.TFakt_Mark.tal());
        }
        Stiger_Aldrig(luft);
        Faller_Till_Gransen(luft);
        Stiger_Aldrig(mark);
        // Mineral and uninsulated cables keep 1 in ground: no ground table of their own.
        if (isol < 2) Faller_Till_Gransen(mark);
    }
}

TEST(Egenskap, ResistivitetsOchDjupfaktornStigerAldrig)
{
    for (int isol = Isoleringstyp::PVC; isol <= Isoleringstyp::PEX_EPR; ++isol) {
        Serie ror{"VFakt_Ror", {}}, direkt{"VFakt_Direkt", {}}, djup{"DFakt_Mark", {}};
        for (int k = 0; k < 7; ++k) {
            Berakningstillstand t;
            t.Isoleringstyp = static_cast<std::int16_t>(isol);
            Kabelfall in;
            in.Mark1 = 1;
            in.Resistiv = k;
            in.ForlDjup = k;
            Temp_Faktor(t, in);
            ror.punkter.emplace_back(k, t.VFakt_Ror.tal());
            direkt.punkter.emplace_back(k, t.VFakt_Direkt.tal());
            if (k < 4) djup.punkter.emplace_back(k, t.DFakt_Mark.tal());
        }
        Stiger_Aldrig(ror);
        Stiger_Aldrig(direkt);
        Stiger_Aldrig(djup);
    }
}

TEST(Egenskap, AnhopningILuftStigerAldrig)
{
    for (int isol = Isoleringstyp::PVC; isol <= Isoleringstyp::Oisolerad; ++isol) {
        Serie luft{"AFakt_Luft", {}}, vagg{"AFakt_Vagg", {}}, tak{"AFakt_Tak", {}};
        for (double n : Antal(-2, 30, 0.25)) {
            // Known exception, kept as the table gives it: a fraction below 8 has no row of its
            // own and reads as a single cable (2.5 gives 1, 1, 0.95 after 0.8, 0.85, 0.81 for 2).
            if (n > 1 && n < 8 && n != static_cast<int>(n)) continue;
            Berakningstillstand t;
            t.Isoleringstyp = static_cast<std::int16_t>(isol);
            Kabelfall in;
            in.Luftkab = Text(n);
            Korr_Anhopning_Luft(t, in);
            luft.punkter.emplace_back(n, t.AFakt_Luft.tal());
            vagg.punkter.emplace_back(n, t.AFakt_Vagg.tal());
            tak.punkter.emplace_back(n, t.AFakt_Tak.tal());
        }
        Stiger_Aldrig(luft);
        Stiger_Aldrig(vagg);
        Stiger_Aldrig(tak);
    }
}

TEST(Egenskap, AnhopningILuft_BrakUnderAttaArDetKandaUndantaget)
{
    Berakningstillstand t;
    Kabelfall in;
    in.Luftkab = "2";
    Korr_Anhopning_Luft(t, in);
    const double tva = t.AFakt_Luft.tal();
    in.Luftkab = "2,5";
    Korr_Anhopning_Luft(t, in);
    EXPECT_GT(t.AFakt_Luft.tal(), tva);
}

// Tray and ladder factors for every row over a growing count, and over a growing number of
// trays or ladders at each count.
using Gruppfunktion = std::function<double(int typ, bool flag, bool utan, int antal, double n)>;

void Rannor_Och_Stegar(const std::string& namn, const Gruppfunktion& faktor, bool medRiktning)
{
    for (int typ : {Flerledare, Enledare_Triangel}) {
        for (bool horisont : {true, false}) {
            if (!medRiktning && !horisont) continue;
            for (bool utan : {true, false}) {
                const std::string rad = namn + ", typ " + std::to_string(typ) + (horisont ? ", horisontellt" : ", vertikalt") +
                                        (utan ? ", utan avstånd" : ", med avstånd");
                for (int antal = 0; antal <= 2; ++antal) {
                    Serie s{rad + ", index " + std::to_string(antal), {}};
                    for (double n : Antal(-2, 30, 0.25)) s.punkter.emplace_back(n, faktor(typ, horisont, utan, antal, n));
                    Stiger_Aldrig(s);
                }
                for (double n : Antal(-2, 30, 0.25)) {
                    Serie s{rad + ", n = " + Text(n) + ", fler rännor eller stegar", {}};
                    for (int antal = 0; antal <= 2; ++antal)
                        s.punkter.emplace_back(antal, faktor(typ, horisont, utan, antal, n));
                    Stiger_Aldrig(s);
                }
            }
        }
    }
}

TEST(Egenskap, RannfaktornStigerAldrig)
{
    Rannor_Och_Stegar(
        "LFakt_Ranna",
        [](int typ, bool horisont, bool utan, int antal, double n) {
            Berakningstillstand t;
            t.Ledningstyp = static_cast<std::int16_t>(typ);
            Kabelfall in;
            in.Rannlok = horisont ? 0 : 1;
            in.Rannavst = utan ? 0 : 1;
            in.Antrann = antal;
            in.Luftkab = Text(n);
            Varde f;
            LFakt_Ranna(t, in, f);
            return f.tal();
        },
        true);
}

TEST(Egenskap, StegfaktornStigerAldrig)
{
    Rannor_Och_Stegar(
        "LFakt_stege",
        [](int typ, bool, bool utan, int antal, double n) {
            Berakningstillstand t;
            t.Ledningstyp = static_cast<std::int16_t>(typ);
            Kabelfall in;
            in.Stegavst = utan ? 0 : 1;
            in.Antsteg = antal;
            in.Luftkab = Text(n);
            Varde f;
            LFakt_stege(t, in, f);
            return f.tal();
        },
        false);
}

// Ground grouping over a growing count for every spacing, and over a growing spacing (a
// wider spacing never lowers the factor) at each count.
void Markgrupp(const std::string& namn, int alternativ, const std::function<double(int avstand, double n)>& faktor)
{
    for (int a = 0; a < alternativ; ++a) {
        Serie s{namn + ", avstånd " + std::to_string(a), {}};
        for (double n : Antal(-2, 30, 0.25)) s.punkter.emplace_back(n, faktor(a, n));
        Stiger_Aldrig(s);
    }
    for (double n : Antal(-2, 30, 0.25)) {
        Serie s{namn + ", n = " + Text(n) + ", minskande avstånd", {}};
        for (int a = alternativ - 1; a >= 0; --a) s.punkter.emplace_back(a, faktor(a, n));
        Stiger_Aldrig(s);
    }
}

TEST(Egenskap, MarkfaktornStigerAldrig)
{
    Markgrupp("Korr_Anhopning_Mark", 5, [](int avstand, double n) {
        Berakningstillstand t;
        Kabelfall in;
        in.MarkAvst = avstand;
        in.Markkab = Text(n);
        Korr_Anhopning_Mark(t, in);
        return t.AFakt_Mark.tal();
    });
    for (int ledning : {Flerledare, Enledare_Triangel}) {
        Markgrupp("Korr_Anhopning_Markror, ledning " + std::to_string(ledning), 4, [ledning](int avstand, double n) {
            Berakningstillstand t;
            Kabelfall in;
            in.Ledning = ledning;
            in.RorAvst = avstand;
            in.Markror = Text(n);
            Korr_Anhopning_Markror(t, in);
            return static_cast<double>(t.AFakt_Markror);
        });
    }
}

}  // namespace
}  // namespace dim
