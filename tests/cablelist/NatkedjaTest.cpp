// Installations of several levels through the list mode: a CSV in, the written columns out,
// each figure worked by hand from the network's formulas (ρ1 = 1,25 ρ0, λ = 0,08 mΩ/m,
// c_min 0,95, c_max 1,10). Rows not told otherwise are the start-up case: 25/16 mm² Cu PVC.

#include "tests/cablelist/Listfall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace dim::test {
namespace {

// Rows given as (heading, value) pairs; a heading a row leaves out is empty on it.
std::string Installation(const std::vector<Celler>& rader)
{
    std::vector<std::string> rubriker;
    for (const Celler& r : rader)
        for (const auto& [rubrik, varde] : r)
            if (std::find(rubriker.begin(), rubriker.end(), rubrik) == rubriker.end()) rubriker.push_back(rubrik);
    std::string ut;
    for (std::size_t k = 0; k < rubriker.size(); ++k) ut += (k ? ";" : "") + rubriker[k];
    ut += "\n";
    for (const Celler& r : rader) {
        const std::map<std::string, std::string> celler(r.begin(), r.end());
        for (std::size_t k = 0; k < rubriker.size(); ++k) {
            const auto c = celler.find(rubriker[k]);
            ut += (k ? ";" : "") + (c == celler.end() ? std::string() : c->second);
        }
        ut += "\n";
    }
    return ut;
}

std::size_t rad(const Utlista& ut, const std::string& namn)
{
    for (std::size_t i = 0; i < ut.rader.size(); ++i)
        if (ut.cell(i, "Beteckning") == namn) return i;
    ADD_FAILURE() << "no row " << namn;
    return 0;
}

struct Radfigurer {
    const char* namn;
    const char* ik1Slut;
    const char* ik3Borjan;
    const char* ik3Slut;
    const char* fallTotalt;
};

void Forvanta(const Utlista& ut, const std::vector<Radfigurer>& figurer)
{
    for (const Radfigurer& f : figurer) {
        const std::size_t i = rad(ut, f.namn);
        EXPECT_EQ(ut.cell(i, "Fel"), "") << f.namn;
        EXPECT_EQ(ut.cell(i, "Ik1 vid slutet"), f.ik1Slut) << f.namn;
        EXPECT_EQ(ut.cell(i, "Ik3 max vid början"), f.ik3Borjan) << f.namn;
        EXPECT_EQ(ut.cell(i, "Ik3 max vid slutet"), f.ik3Slut) << f.namn;
        EXPECT_EQ(ut.cell(i, "Spänningsfall totalt %"), f.fallTotalt) << f.namn;
    }
}

// Point of connection (Ik1 min 2000 A, Ik3 max 8000 A) → board B → sub-board U → final F,
// 40, 25, 30 and 15 m at 60, 40, 20 and 10 A.
//   z = √((0,0225/25 + 0,0225/16)² + 0,00016²) = 0,0023118 Ω/m, Z0 = 0,95 · 230 / 2000 = 0,10925 Ω;
//   Ik1 at the ends 218,5 / (0,10925 + z · 40, 65, 95, 110) = 1083, 842, 664, 601 A.
//   |Zs| = 254,03 / 8000 = 0,031754 Ω; R = 0,018 · L / 25 and X = 0,00008 · L add up to
//   (0,0288; 0,0032), (0,0468; 0,0052), (0,0684; 0,0076), (0,0792; 0,0088) Ω; the smaller of
//   |Zs + Zc| and |jZs + Zc| gives 5609, 4260, 3219, 2855 A.
//   Δu = (0,0225 / 25 · 0,8 + 0,00008 · 0,6) · L · Ib / 230: 0,8014, 0,3339, 0,2003, 0,0501 %,
//   along the path 0,80, 1,14, 1,34, 1,39 %.
TEST(Natkedja, TreNivaerRaknadeForHand)
{
    const Utlista ut = Dimensionera(Installation({
        {{"Beteckning", "S"}, {"Längd", "40"}, {"Ik1 min", "2000"}, {"Ik3 max", "8000"}, {"Belastningsström", "60"}},
        {{"Beteckning", "B"}, {"Matas från", "S"}, {"Längd", "25"}, {"Belastningsström", "40"}},
        {{"Beteckning", "U"}, {"Matas från", "B"}, {"Längd", "30"}, {"Belastningsström", "20"}},
        {{"Beteckning", "F"}, {"Matas från", "U"}, {"Längd", "15"}, {"Belastningsström", "10"}},
    }));
    Forvanta(ut, {{"S", "1083", "8000", "5609", "0,80"},
                  {"B", "842", "5609", "4260", "1,14"},
                  {"U", "664", "4260", "3219", "1,34"},
                  {"F", "601", "3219", "2855", "1,39"}});
    EXPECT_EQ(ut.cell(rad(ut, "F"), "Spänningsfall %"), "0,05");
}

// A feeder of two 25/16 mm² cables under one fuse, 60 m at 100 A, from Ik1 min 1500 A and
// Ik3 max 12 000 A, and a group of 20 m at 30 A at its end.
//   Ik1: 218,5 / (0,14567 + z · 60 / 2) = 1016 A, then + z · 20: 836 A.
//   Ik3: |Zs| = 0,021169 Ω, Zc = (0,018 · 60 / 50; 0,00008 · 30) = (0,0216; 0,0024) Ω: 7946 A;
//   with the group's (0,0144; 0,0016) Ω: 5783 A.
//   Δu = 0,000768 · 60 · 100 / 2 / 230 = 1,0017 %, the group 0,2003 %, 1,20 % along the path.
TEST(Natkedja, ParallellMatareRaknadForHand)
{
    const Utlista ut = Dimensionera(Installation({
        {{"Beteckning", "P"},
         {"Längd", "60"},
         {"Ik1 min", "1500"},
         {"Ik3 max", "12000"},
         {"Belastningsström", "100"},
         {"Parallella", "2"},
         {"Skydd", "Gemensam säkring"}},
        {{"Beteckning", "G"}, {"Matas från", "P"}, {"Längd", "20"}, {"Belastningsström", "30"}},
    }));
    Forvanta(ut, {{"P", "1016", "12000", "7946", "1,00"}, {"G", "836", "7946", "5783", "1,20"}});
}

// Aluminium, Al/Al 25 mm², whose PE is as large as the phase: ρ1 = 0,036, ρ0 = 0,0288 Ω·mm²/m.
// The feeder 30 m at 50 A from Ik1 min 1000 A and Ik3 max 10 000 A, a group of 20 m at 20 A
// at its end.
//   z = √((2 · 0,036/25)² + 0,00016²) = 0,0028844 Ω/m; Ik1 218,5 / (0,2185 + 30 z) = 716 A,
//   + 20 z: 602 A.
//   Ik3: |Zs| = 0,025403 Ω, Zc = (0,0288 · 30 / 25; 0,0024) = (0,03456; 0,0024) Ω: 5727 A; with
//   the group's (0,02304; 0,0016) Ω: 3928 A.
//   Δu = (0,036 / 25 · 0,8 + 0,000048) · 30 · 50 / 230 = 0,7826 %, the group 0,2087 %: 0,99 %.
TEST(Natkedja, AluminiumRaknatForHand)
{
    const Utlista ut = Dimensionera(Installation({
        {{"Beteckning", "S"},
         {"Längd", "30"},
         {"Ik1 min", "1000"},
         {"Ik3 max", "10000"},
         {"Belastningsström", "50"},
         {"Material", "Al/Al"}},
        {{"Beteckning", "G"}, {"Matas från", "S"}, {"Längd", "20"}, {"Belastningsström", "20"}, {"Material", "Al/Al"}},
    }));
    Forvanta(ut, {{"S", "716", "10000", "5727", "0,78"}, {"G", "602", "5727", "3928", "0,99"}});
}

// A single-phase final circuit, 25 m at 16 A, at the end of a three-phase board feeder of 40 m
// at 60 A from Ik1 min 2000 A. Its loop is the same phase-and-PE loop: 218,5 / (0,10925 + 65 z)
// = 842 A. Its own drop counts both conductors: 2 · 0,000768 · 25 · 16 / 230 = 0,2671 %,
// 0,8014 + 0,2671 = 1,07 % along the path.
TEST(Natkedja, EnfasgruppFranTrefascentral)
{
    const Utlista ut = Dimensionera(Installation({
        {{"Beteckning", "S"}, {"Längd", "40"}, {"Ik1 min", "2000"}, {"Belastningsström", "60"}, {"Nät", "3-fas 400 V"}},
        {{"Beteckning", "E"}, {"Matas från", "S"}, {"Längd", "25"}, {"Belastningsström", "16"}, {"Nät", "1-fas 230 V"}},
    }));
    const std::size_t e = rad(ut, "E");
    EXPECT_EQ(ut.cell(e, "Fel"), "");
    EXPECT_EQ(ut.cell(e, "Ik1 vid slutet"), "842");
    EXPECT_EQ(ut.cell(e, "Spänningsfall %"), "0,27");
    EXPECT_EQ(ut.cell(e, "Spänningsfall totalt %"), "1,07");
}

// One feeder S of 10 m and one row X at its end per case. The feeder's end sees
// Ik3 = 254,03 / |j · 254,03 / Ik3 max + (0,0072 + j0,0008)|: 300 → 299,7 A, 320 → 319,7 A,
// 600 → 598,8 A, 630 → 628,6 A, 700 → 698,3 A.
TEST(Natkedja, SelektivitetGenomTreUtfall)
{
    struct Skydd {
        const char* typ;
        const char* varde;
        const char* karakteristik;
        const char* momentan;
    };
    struct Fall {
        Skydd matare;
        const char* ik3;
        Skydd rad;
        const char* utfall;
    };
    const Skydd gG80{"Individuell säkring", "80", "", ""};
    const Skydd mcbC63{"Dvärgbrytare", "63", "C", ""};
    const Skydd mccb100{"MCCB", "100", "", "800"};
    const std::vector<Fall> fall = {
        // gG 80 A: I_nf 100 A, Imin 0,1 s 610 A. MCB C 16: I_f 23,2 A.
        {gG80, "600", {"Dvärgbrytare", "16", "C", ""}, "Selektivt"},
        {gG80, "630", {"Dvärgbrytare", "16", "C", ""}, "Selektivt upp till 610 A"},
        // MCB B 80: I_f 116 A ≥ 100 A.
        {gG80, "600", {"Dvärgbrytare", "80", "B", ""}, "Ej selektivt"},
        // Ik3 max not known: selective only up to the feeder's instantaneous current.
        {gG80, "", {"Dvärgbrytare", "16", "C", ""}, "Selektivt upp till 610 A"},
        // Imin 0,1 s of other ratings: 63 A 450 A, 35 A 32 A's 200 A; 10 A 58 A with I_nf
        // 1,5 · 10 = 15 A over B 10's I_f 14,5 A, but not over B 13's 18,85 A.
        {{"Individuell säkring", "63", "", ""}, "630", {"Dvärgbrytare", "6", "B", ""}, "Selektivt upp till 450 A"},
        {{"Individuell säkring", "35", "", ""}, "630", {"Dvärgbrytare", "6", "B", ""}, "Selektivt upp till 200 A"},
        {{"Individuell säkring", "10", "", ""}, "630", {"Dvärgbrytare", "10", "B", ""}, "Selektivt upp till 58 A"},
        {{"Individuell säkring", "10", "", ""}, "630", {"Dvärgbrytare", "13", "B", ""}, "Ej selektivt"},
        // MCB C 63: I_nf 71,19 A, band low end 5 · 63 = 315 A. MCB B 16: I_f 23,2 A.
        {mcbC63, "300", {"Dvärgbrytare", "16", "B", ""}, "Selektivt"},
        {mcbC63, "320", {"Dvärgbrytare", "16", "B", ""}, "Selektivt upp till 315 A"},
        // MCB C 50: I_f 72,5 A ≥ 71,19 A.
        {mcbC63, "300", {"Dvärgbrytare", "50", "C", ""}, "Ej selektivt"},
        // The low ends of the other bands: B 32 → 3 · 32 = 96 A, D 16 → 10 · 16 = 160 A.
        {{"Dvärgbrytare", "32", "B", ""}, "630", {"Dvärgbrytare", "6", "B", ""}, "Selektivt upp till 96 A"},
        {{"Dvärgbrytare", "16", "D", ""}, "630", {"Dvärgbrytare", "6", "B", ""}, "Selektivt upp till 160 A"},
        // MCCB Ir 100, Ii 800: I_nf 105 A, 0,8 · 800 = 640 A. Ir 80: I_f 104 A < 105 A.
        {mccb100, "600", {"MCCB", "80", "", "400"}, "Selektivt"},
        {mccb100, "700", {"MCCB", "80", "", "400"}, "Selektivt upp till 640 A"},
        // Ir 81: I_f 105,3 A ≥ 105 A.
        {mccb100, "600", {"MCCB", "81", "", "400"}, "Ej selektivt"},
        // Ii left empty is 10 · Ir = 1000 A: 628,6 A < 0,8 · 1000 A.
        {{"MCCB", "100", "", ""}, "630", {"MCCB", "80", "", "400"}, "Selektivt"},
        {{"MCCB", "100", "", ""}, "630", {"MCCB", "81", "", "400"}, "Ej selektivt"},
    };
    const auto celler = [](const Skydd& s, Celler c) {
        c.insert(c.end(), {{"Skydd", s.typ},
                           {"Valt skydd", s.varde},
                           {"Karakteristik", s.karakteristik},
                           {"Momentan utlösning", s.momentan}});
        return c;
    };
    for (const Fall& f : fall) {
        const Utlista ut = Dimensionera(Installation({
            celler(f.matare, {{"Beteckning", "S"}, {"Längd", "10"}, {"Ik1 min", "200"}, {"Ik3 max", f.ik3}}),
            celler(f.rad, {{"Beteckning", "X"}, {"Matas från", "S"}, {"Längd", "10"}}),
        }));
        const std::string namn = std::string(f.matare.typ) + " " + f.matare.varde + " / " + f.rad.typ + " " +
                                 f.rad.varde + " at Ik3 max " + f.ik3;
        EXPECT_EQ(ut.cell(rad(ut, "X"), "Fel"), "") << namn;
        EXPECT_EQ(ut.cell(rad(ut, "X"), "Selektivitet"), f.utfall) << namn;
    }
}

// Individual fuses on N cables count N times the rating per cable, on either side.
//   Feeder 2 × 80 A = 160 A over a single 80 A: 160 ≥ 1,6 · 80 = 128.
//   Over 2 × 50 A = 100 A: 160 ≥ 1,6 · 100 at the limit; over 2 × 51 A: 160 < 163,2.
//   The same two cables under one 80 A fuse: 80 < 128.
TEST(Natkedja, IndividuellaSakringarRaknasGangerAntalet)
{
    struct Fall {
        const char* matarskydd;
        const char* radParallella;
        const char* radVarde;
        const char* utfall;
    };
    const std::vector<Fall> fall = {
        {"Individuell säkring", "1", "80", "Selektivt"},
        {"Individuell säkring", "2", "50", "Selektivt"},
        {"Individuell säkring", "2", "51", "Ej selektivt"},
        {"Gemensam säkring", "1", "80", "Ej selektivt"},
    };
    for (const Fall& f : fall) {
        const Utlista ut = Dimensionera(Installation({
            {{"Beteckning", "S"},
             {"Längd", "20"},
             {"Ik1 min", "3000"},
             {"Parallella", "2"},
             {"Skydd", f.matarskydd},
             {"Valt skydd", "80"}},
            {{"Beteckning", "X"},
             {"Matas från", "S"},
             {"Längd", "10"},
             {"Parallella", f.radParallella},
             {"Skydd", "Individuell säkring"},
             {"Valt skydd", f.radVarde}},
        }));
        const std::string namn = std::string(f.matarskydd) + " over " + f.radParallella + " × " + f.radVarde;
        EXPECT_EQ(ut.cell(rad(ut, "X"), "Fel"), "") << namn;
        EXPECT_EQ(ut.cell(rad(ut, "X"), "Selektivitet"), f.utfall) << namn;
    }
}

// A breaker's let-through at the largest current: with I²t given and Ik3 max known, I²t must
// stay within min(k²S², k²S_PE²) = min(115² · 25², 115² · 16²) = 3 385 600 A²s for 25/16 mm² Cu
// PVC. An MCB C 16 at 20 m from Ik1 min 3000 A (Ia 160 A, far below the end's current).
// On two cables under the one breaker the check at Ik1 takes each cable's half of the
// current, a quarter of I²t: 5 000 000 / 4 = 1 250 000 A²s holds there, so only the check at
// Ik3 max, which takes the whole I²t, can fail it.
TEST(Natkedja, BrytarensGenomslappVidIk3Max)
{
    struct Fall {
        const char* parallella;
        const char* ik3;
        const char* i2t;
        const char* utfall;
    };
    const std::vector<Fall> fall = {
        {"1", "10000", "3385600", "ja"},
        {"1", "10000", "3385601", "nej"},
        // Without I²t the let-through at Ik3 max is not checked; the rest holds.
        {"1", "10000", "", "ja"},
        {"2", "10000", "5000000", "nej"},
        {"2", "10000", "3385600", "ja"},
        // Without Ik3 max only the check at Ik1 runs.
        {"2", "", "5000000", "ja"},
    };
    for (const Fall& f : fall) {
        const Utlista ut = Dimensionera(Installation({{{"Beteckning", "X"},
                                                       {"Längd", "20"},
                                                       {"Ik1 min", "3000"},
                                                       {"Ik3 max", f.ik3},
                                                       {"Parallella", f.parallella},
                                                       {"Skydd", "Dvärgbrytare"},
                                                       {"Valt skydd", "16"},
                                                       {"Karakteristik", "C"},
                                                       {"I²t", f.i2t}}}));
        const std::string namn = std::string(f.parallella) + " cable(s), Ik3 max " + f.ik3 + ", I²t " + f.i2t;
        EXPECT_EQ(ut.cell(0, "Fel"), "") << namn;
        EXPECT_EQ(ut.cell(0, "Kortslutningsvillkor"), f.utfall) << namn;
    }
}

}  // namespace
}  // namespace dim::test
