// The three conditions and the longest length on cases worked by hand. One of them in full
// (GemensamSakring63): Cu 25/16 mm² PVC, 50 m, gG 63 A, Ib 63 A, cos φ 0,8, Ik1 1000 A:
//   u  = (0,0225 · 50 / 25 · 0,8 + 0,00008 · 50 · 0,6) · 63 = 0,0384 · 63 = 2,4192 V, Δu 1,0518 %
//   Z0 = 0,95 · 230 / 1000 = 0,2185 Ω, z = √((0,0225/25 + 0,0225/16)² + 0,00016²) = 0,0023118 Ω/m
//   I_dev = 218,5 / (0,2185 + 50 · 0,0023118) = 654,0 A; 63 A > 32 A: 5 s, Ia 320 A: met
//   t(654,0 A) on the line (320 A, 5 s)-(550 A, 0,4 s) would be below 0,4 s, so the line
//   (550 A, 0,4 s)-(820 A, 0,1 s): n = ln 4 / ln(820/550) = 3,4716, t = 0,4 · (654,0/550)^−3,4716
//   = 0,21926 s, I²t = 654,0² · 0,21926 = 93 783 ≤ min(115² · 25², 115² · 16²) = 3 385 600: met
//   longest: Δu 4 % at 4 / 0,021037 = 190,1 m, Ia at (218,5/320 − 0,2185) / 0,0023118 = 200,8 m: 190 m
#include "conditions/Villkor.h"

#include "conditions/Sakringskurva.h"

#include "tests/window/Fonster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace dim::test {
namespace {

using S = Villkorsskydd;
using M = Ledarmetall;
using I = Villkorsisolering;

struct Handfall {
    const char* namn;
    Villkorsfall v;
    double spanningsfall;  // %
    std::optional<double> ik1Slut, iSkydd, ia;  // iSkydd: the smallest I_dev
    bool utlosning;
    std::optional<double> energi;      // the largest cable energy; none: not checked
    std::optional<bool> kortslutning;  // none: not checked
    std::int64_t storstaLangd;
};
using dim::test::PrintTo;

Villkorsfall kabel(double L, double S_, double S_PE, M fas, M pe, I isol, double N, S skydd, double In, double Ib,
                   std::optional<double> Ik1)
{
    Villkorsfall v;
    v.Langd = L;
    v.Area = S_;
    v.Area_PE = S_PE;
    v.Fas = fas;
    v.PE = pe;
    v.Isolering = isol;
    v.Parallella = N;
    v.Skydd = skydd;
    v.Skyddsvarde = In;
    v.Belastning = Ib;
    v.Ik1 = Ik1;
    return v;
}

Villkorsfall med(Villkorsfall v, auto&& andra)
{
    andra(v);
    return v;
}

const Villkorsfall Cu25 = kabel(50, 25, 16, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 63, 63, 1000);
const Villkorsfall Cu95x2 = kabel(100, 95, 50, M::Cu, M::Cu, I::PVC, 2, S::Gemensam_Sakring, 400, 400, 6000);
const Villkorsfall Cu2_5 = kabel(20, 2.5, 2.5, M::Cu, M::Cu, I::PVC, 1, S::Dvargbrytare, 16, 16, 500);
const Villkorsfall Cu150 = kabel(80, 150, 70, M::Cu, M::Cu, I::PEX_EPR, 1, S::Effektbrytare, 320, 320, 8000);
const Villkorsfall Cu6 = kabel(30, 6, 6, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 32, 32, 1500);

Villkorsfall Cu95x3(S skydd, double In, double Ib)
{
    return kabel(30, 95, 50, M::Cu, M::Cu, I::PEX_EPR, 3, skydd, In, Ib, 10000);
}

class Handraknat : public testing::TestWithParam<Handfall> {};

TEST_P(Handraknat, VarjeSiffra)
{
    const Handfall& c = GetParam();
    const Villkorsresultat r = Kontrollera(c.v);
    EXPECT_NEAR(r.Spanningsfall.Procent, c.spanningsfall, 5e-7);
    EXPECT_EQ(r.Spanningsfall.Uppfyllt, c.spanningsfall <= c.v.MaxFall);
    ASSERT_EQ(r.Utlosning.has_value(), c.ik1Slut.has_value());
    if (r.Utlosning) {
        EXPECT_NEAR(r.Utlosning->Ik1_Slut, *c.ik1Slut, 5e-6);
        EXPECT_NEAR(r.Utlosning->I_Skydd_Minst(), *c.iSkydd, 5e-6);
        EXPECT_EQ(r.Utlosning->Ia, c.ia);
        EXPECT_EQ(r.Utlosning->Uppfyllt, c.utlosning);
    }
    ASSERT_EQ(r.Kortslutning.has_value(), c.kortslutning.has_value());
    if (r.Kortslutning) {
        EXPECT_NEAR(r.Kortslutning->Energi, *c.energi, 5e-6 * *c.energi);
        EXPECT_EQ(r.Kortslutning->Uppfyllt, *c.kortslutning);
    }
    EXPECT_EQ(r.Storsta_Langd, c.storstaLangd);
}

// Figures from a hand calculation of the rules: faults, fuse lines in log-log, Table 43A.
INSTANTIATE_TEST_SUITE_P(
    Fall, Handraknat,
    testing::Values(
        Handfall{"GemensamSakring63", Cu25, 1.051826, 654.016024, 654.016024, 320, true, 93782.9, true, 190},
        // 150 m from Ik1 500 A: 278,8 A < 320 A, so the short-circuit fails too.
        Handfall{"GemensamSakringForSvagtNat",
                 med(Cu25,
                     [](Villkorsfall& v) {
                         v.Ik1 = 500;
                         v.Langd = 150;
                     }),
                 3.155478, 278.781113, 278.781113, 320, false, 739225.4, false, 106},
        // A fuse on each of two cables joined at both ends: fault B, at the start of one cable
        // fed back through the other, gives 218,5 / (Z0 + 2 · z · L) = 1231,2 A < 1250 A.
        Handfall{"IndividuellaSakringarTvaKablar",
                 med(Cu95x2,
                     [](Villkorsfall& v) {
                         v.Skydd = S::Individuell_Sakring;
                         v.Skyddsvarde = 200;
                     }),
                 2.064989, 3048.343948, 1231.242201, 1250, false, 8038583.9, false, 98},
        // One 400 A fuse for both: the worst point of two cables is their far end, z · L / 2.
        Handfall{"GemensamSakringTvaKablar", Cu95x2, 2.064989, 3048.343948, 3048.343948, 2840, true, 8906994.1, true,
                 114},
        Handfall{"DvargbrytareB", med(Cu2_5, [](Villkorsfall& v) { v.Karakteristik = Brytarkarakteristik::B; }),
                 1.008417, 274.148182, 274.148182, 80, true, 7515.7, true, 79},
        Handfall{"DvargbrytareC", Cu2_5, 1.008417, 274.148182, 274.148182, 160, true, 7515.7, true, 51},
        Handfall{"DvargbrytareD", med(Cu2_5, [](Villkorsfall& v) { v.Karakteristik = Brytarkarakteristik::D; }),
                 1.008417, 274.148182, 274.148182, 320, false, 7515.7, false, 13},
        // Ii 2000 A: Ia 1,2 · 2000; the breaker clears in 0,1 s.
        Handfall{"EffektbrytareUppfylld", med(Cu150, [](Villkorsfall& v) { v.Momentan = 2000; }), 1.869913, 3254.407441,
                 3254.407441, 2400, true, 1059116.8, true, 128},
        Handfall{"EffektbrytareForLang",
                 med(Cu150,
                     [](Villkorsfall& v) {
                         v.Momentan = 2000;
                         v.Langd = 200;
                     }),
                 4.674783, 1722.092202, 1722.092202, 2400, false, 296560.2, false, 128},
        // Al phase (ρ1 0,036, k 76), Cu PE of 41 mm² (k 115): 115² · 41² = 22 231 225 governs.
        // The 200 A fuse's Ia 0,4 s is its 0,1 s point 3420 A, so 2375,2 A lies on the line
        // (1250 A, 5 s)-(3420 A, 0,1 s): t 0,41243 s, 2 326 820 A²s.
        Handfall{"AlCuPEGerKortslutningen",
                 kabel(60, 150, 41, M::Al, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 200, 200, 5000), 1.252174,
                 2375.240891, 2375.240891, 1250, true, 2326820.1, true, 162},
        // 400 mm² PVC takes k 103, its 185 mm² PE 115: min(103² · 400², 115² · 185²) = 452 625 625.
        Handfall{"PVCOver300", kabel(40, 400, 185, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 630, 630, 20000),
                 1.018957, 10661.234649, 10661.234649, 5100, true, 33580949.6, true, 133},
        // 35,5 A lies between 35 and 40 A and takes 40 A's figures; 894 A is past its 0,1 s
        // point 450 A: 450² · 0,1 = 20 250.
        Handfall{"MellanTvaSteg", kabel(30, 10, 10, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 35.5, 35.5, 2000),
                 0.855704, 894.262901, 894.262901, 190, true, 20250, true, 140},
        Handfall{"Automatiskt32A", Cu6, 1.272209, 589.397013, 589.397013, 265, true, 12250, true, 90},
        Handfall{"Automatiskt35A", med(Cu6, [](Villkorsfall& v) { v.Skyddsvarde = 35; }), 1.272209, 589.397013,
                 589.397013, 173, true, 20250, true, 94},
        Handfall{"Valt04sVid35A",
                 med(Cu6,
                     [](Villkorsfall& v) {
                         v.Skyddsvarde = 35;
                         v.Tid = Utlosningstid::Kort;
                     }),
                 1.272209, 589.397013, 589.397013, 295, true, 20250, true, 79},
        // A 10 A fuse at 592,9 A is past its 0,1 s point 110 A: 110² · 0,1 = 1210, whatever
        // time is asked.
        Handfall{"KortslutningForbiTiondelssekunden",
                 med(kabel(5, 1.5, 1.5, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 10, 10, 1000),
                     [](Villkorsfall& v) { v.Tid = Utlosningstid::Lang; }),
                 0.261913, 592.940936, 592.940936, 47, true, 1210, true, 76},
        // 1,5 mm² behind 20 A just above Ia 85 A, on the line (85 A, 5 s)-(145 A, 0,4 s):
        // 72 m gives 91,86 A, t 3,4634 s, 29 226 ≤ 29 756; 73 m gives 90,72 A, 30 243 > 29 756.
        Handfall{"KortslutningNaraIaRacker",
                 med(kabel(72, 1.5, 1.5, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 20, 20, 1000),
                     [](Villkorsfall& v) { v.Tid = Utlosningstid::Lang; }),
                 7.543096, 91.863434, 91.863434, 85, true, 29226.204634, true, 38},
        Handfall{"KortslutningNaraIaRackerInte",
                 med(kabel(73, 1.5, 1.5, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 20, 20, 1000),
                     [](Villkorsfall& v) { v.Tid = Utlosningstid::Lang; }),
                 7.647861, 90.719192, 90.719192, 85, true, 30243.237043, false, 38},
        // The maker's I²t is the device's let-through: 100 000 > 115² · 2,5² = 82 656,25.
        Handfall{"GenomslappForStort", med(Cu2_5, [](Villkorsfall& v) { v.I2t = 100000; }), 1.008417, 274.148182,
                 274.148182, 160, true, 100000, false, 51},
        Handfall{"GenomslappRacker", med(Cu2_5, [](Villkorsfall& v) { v.I2t = 82656.25; }), 1.008417, 274.148182,
                 274.148182, 160, true, 82656.25, true, 51},
        // 1-phase (b = 2) at cos φ 1: 2 · 0,0225 · 40 / 2,5 · 16 / 230 = 5,0087 %; without
        // Ik1 the length is Annex G's alone: 4 / 0,125217 = 31,9 m.
        Handfall{"EnfasUtanIk1",
                 med(Cu2_5,
                     [](Villkorsfall& v) {
                         v.Langd = 40;
                         v.Fasfaktor = 2;
                         v.Cosfi = 1;
                         v.Ik1.reset();
                     }),
                 5.008696, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt, 31},
        Handfall{"SakringOver1250A",
                 kabel(50, 630, 630, M::Al, M::Al, I::PEX_EPR, 1, S::Gemensam_Sakring, 1600, 1600, 30000), 3.259627,
                 12766.905593, 12766.905593, std::nullopt, false, 0, false, 0},
        // Table 43A has no k for aluminium in mineral insulation: not checked.
        Handfall{"AluminiumMineral", kabel(30, 6, 6, M::Al, M::Al, I::Mineral_70, 1, S::Gemensam_Sakring, 32, 32, 1500),
                 2.023513, 432.075493, 432.075493, 265, true, std::nullopt, std::nullopt, 56},
        // Parallel cables, Cu 95/50 mm² PEX from Ik1 10 000 A, 30 m: Z0 21,85 mΩ, z · L 21,16 mΩ.
        //   A fuse of 160 A (Ia 950 A at 5 s) on each of three: A 218,5 / (3 · 21,85 + 21,16)
        //   = 2520,0 A, B 218,5 / (2 · 21,85 + 3 · 21,16) = 2038,8 A through the fuse and
        //   4077,6 A in the cable, which takes 2² = 4 times the fuse's I²t.
        Handfall{"IndividuellTreKablar", Cu95x3(S::Individuell_Sakring, 160, 480), 0.495597, 7559.946923, 2038.800209,
                 950, true, 4228344.9, true, 88},
        Handfall{"IndividuellFyraKablar",
                 med(Cu95x3(S::Individuell_Sakring, 125, 500), [](Villkorsfall& v) { v.Parallella = 4; }), 0.387185,
                 8051.073063, 1454.941767, 715, true, 5629707.9, true, 85},
        //   One 400 A fuse for three: the worst point at 3/4 of a cable, z · L · 3/8: 7336,2 A,
        //   half of it in the cable.
        Handfall{"GemensamTreKablar", Cu95x3(S::Gemensam_Sakring, 400, 400), 0.412998, 7559.946923, 7336.188312, 2840,
                 true, 1914861.1, true, 208},
        Handfall{"EffektbrytareFyraKablar",
                 med(Cu95x3(S::Effektbrytare, 500, 500),
                     [](Villkorsfall& v) {
                         v.Parallella = 4;
                         v.Momentan = 2500;
                     }),
                 0.387185, 8051.073063, 7559.946923, 3000, true, 1428819.9, true, 216},
        Handfall{"DvargbrytareTreKablar", kabel(40, 16, 16, M::Cu, M::Cu, I::PVC, 3, S::Dvargbrytare, 63, 63, 3000),
                 0.428400, 1979.274849, 1898.529962, 630, true, 90110.4, true, 259},
        // The maker's 500 000 A²s behind each of three fuses: fault B puts 2² · 500 000 into its cable.
        Handfall{"IndividuellTreKablarMedI2t",
                 med(Cu95x3(S::Individuell_Sakring, 160, 480), [](Villkorsfall& v) { v.I2t = 500000; }), 0.495597,
                 7559.946923, 2038.800209, 950, true, 2000000, true, 88}),
    Namn<Handfall>);

// At the longest length both conditions hold, one metre past it one of them does not; cases
// where the drop decides, where the disconnection decides, and with two cables.
TEST(StorstaLangd, VillkorenVanderEnMeterEfter)
{
    for (const Villkorsfall& v :
         {Cu25, med(Cu25, [](Villkorsfall& f) { f.Ik1 = 500; }), Cu95x2, Cu2_5,
          med(Cu2_5, [](Villkorsfall& f) { f.Ik1.reset(); }),
          med(Cu95x2,
              [](Villkorsfall& f) {
                  f.Skydd = S::Individuell_Sakring;
                  f.Skyddsvarde = 200;
              }),
          Cu95x3(S::Individuell_Sakring, 160, 480), Cu95x3(S::Gemensam_Sakring, 400, 400),
          med(Cu95x3(S::Individuell_Sakring, 125, 500), [](Villkorsfall& f) { f.Parallella = 4; })}) {
        const std::int64_t L = Storsta_Langd(v);
        ASSERT_GT(L, 0);
        EXPECT_TRUE(Uppfyllt_Vid(v, static_cast<double>(L))) << L;
        EXPECT_FALSE(Uppfyllt_Vid(v, static_cast<double>(L + 1))) << L;
        Villkorsfall vid = v;
        vid.Langd = static_cast<double>(L);
        const Villkorsresultat r = Kontrollera(vid);
        EXPECT_TRUE(r.Spanningsfall.Uppfyllt && (!r.Utlosning || r.Utlosning->Uppfyllt));
        vid.Langd = static_cast<double>(L + 1);
        const Villkorsresultat efter = Kontrollera(vid);
        EXPECT_FALSE(efter.Spanningsfall.Uppfyllt && (!efter.Utlosning || efter.Utlosning->Uppfyllt));
    }
}

// A drop that reaches the limit exactly by hand is met, though its binary sum lands just above:
// Al 25 mm², three cables, 10 A, cos φ 0,8 gives (0,036 / 25 · 0,8 + 0,00008 · 0,6) · 10 / 3
// = 0,004 V per metre, so 9,2 V = 4,00 % at 2300 m, the longest length.
TEST(Gransfall, SpanningsfalletPaGransenArUppfyllt)
{
    Villkorsfall v = kabel(2300, 25, 25, M::Al, M::Al, I::PEX_EPR, 3, S::Dvargbrytare, 16, 10, std::nullopt);
    const Villkorsresultat r = Kontrollera(v);
    EXPECT_NEAR(r.Spanningsfall.Procent, 4, 1e-12);
    EXPECT_TRUE(r.Spanningsfall.Uppfyllt);
    EXPECT_EQ(r.Storsta_Langd, 2300);
    v.Langd = 2301;
    EXPECT_FALSE(Kontrollera(v).Spanningsfall.Uppfyllt);
}

// An Ik1 at the start below Ia leaves no length at all.
TEST(StorstaLangd, IngenNarUrsprungetRedanArForSvagt)
{
    Villkorsfall v = Cu25;
    v.Ik1 = 300;
    EXPECT_EQ(Storsta_Langd(v), 0);
}

// A load next to nothing does not search for ever.
TEST(StorstaLangd, StannarVidTaket)
{
    Villkorsfall v = Cu25;
    v.Ik1.reset();
    v.Belastning = 1e-12;
    EXPECT_EQ(Storsta_Langd(v), Storsta_Provade_Langd);
}

// gG: each rating its own values, a value between two takes the next one up, 355 A the
// 400 A values, and nothing above 1250 A.
TEST(Sakringstabell, StegOchGranser)
{
    struct Fall {
        double In, ia5, ia04;
    };
    for (const Fall& f : {Fall{2, 9.2, 16}, Fall{1, 9.2, 16}, Fall{16, 65, 107}, Fall{16.1, 85, 145},
                          Fall{32, 150, 265}, Fall{33, 173, 295}, Fall{80, 440, 960}, Fall{100, 580, 1450},
                          Fall{355, 2840, 8060}, Fall{356, 2840, 8060}, Fall{1250, 13000, 35000}}) {
        EXPECT_EQ(Ia_Sakring(f.In, 5), f.ia5) << f.In;
        EXPECT_EQ(Ia_Sakring(f.In, 0.4), f.ia04) << f.In;
    }
    EXPECT_EQ(Ia_Sakring(1250.5, 5), std::nullopt);
    // IEC 60269-2's gate for 6 A at 5 s is the larger figure.
    EXPECT_EQ(Ia_Sakring(6, 5), 28);
    for (const auto& [In, imax] :
         {std::pair{2.0, 23.0}, {6, 72}, {35, 450}, {40, 450}, {80, 1100}, {100, 1450}, {355, 8060}, {1250, 35000}})
        EXPECT_EQ(Imax_01s_Sakring(In), imax) << In;
    EXPECT_EQ(Imax_01s_Sakring(1251), std::nullopt);
}

// The fuse's time off its log-log lines, worked by hand. 80 A: (440 A, 5 s), (960 A, 0,4 s),
// (1100 A, 0,1 s). 100 A: its Ia 0,4 s is its 0,1 s point 1450 A, so one line from
// (580 A, 5 s) to (1450 A, 0,1 s).
TEST(Sakringskurva, PunkterOchLinjer)
{
    struct Fall {
        double In, I, t;
    };
    const double n1 = std::log(12.5) / std::log(960.0 / 440), n2 = std::log(4.0) / std::log(1100.0 / 960);
    const double n100 = std::log(50.0) / std::log(1450.0 / 580);
    for (const Fall& c :
         {Fall{80, 440, 5}, Fall{80, 960, 0.4}, Fall{80, 1100, 0.1}, Fall{80, 700, 5 * std::pow(700.0 / 440, -n1)},
          Fall{80, 1000, 0.4 * std::pow(1000.0 / 960, -n2)},
          // Below Ia 5 s the first line goes on.
          Fall{80, 400, 5 * std::pow(400.0 / 440, -n1)},
          // Beyond the 0,1 s point the let-through stays 1100² · 0,1.
          Fall{80, 2200, 0.1 / 4}, Fall{100, 1000, 5 * std::pow(1000.0 / 580, -n100)}, Fall{100, 1450, 0.1},
          Fall{6, 28, 5}}) {
        const std::optional<double> t = Sakringstid(c.In, c.I);
        ASSERT_TRUE(t) << c.In << " A at " << c.I;
        EXPECT_NEAR(*t, c.t, 1e-12 * c.t) << c.In << " A at " << c.I;
        EXPECT_NEAR(*Sakringsgenomslapp(c.In, c.I), c.I * c.I * c.t, 1e-9 * c.I * c.I * c.t);
    }
    EXPECT_DOUBLE_EQ(*Sakringsgenomslapp(80, 5000), 1100.0 * 1100 * 0.1);
    EXPECT_EQ(Sakringstid(1600, 20000), std::nullopt);
    // The time falls as the current grows, through every point.
    for (double In : {2.0, 16.0, 63.0, 80.0, 100.0, 400.0, 1250.0}) {
        double forra = INFINITY;
        for (double I = *Ia_Sakring(In, 5); I < 2 * *Imax_01s_Sakring(In); I *= 1.01) {
            const double t = *Sakringstid(In, I);
            EXPECT_LT(t, forra) << In << " A at " << I;
            forra = t;
        }
    }
}

// Each fault of the table with its currents, for N = 1 to 4, from the Cu 95/50 mm² cable of
// 30 m at Ik1 10 000 A: Z0 = 21,85 mΩ, z · L = 21,157 mΩ.
TEST(Felfall, VarjeFelvag)
{
    struct Fall {
        S skydd;
        double N;
        std::vector<Felfall> fel;
    };
    using F = Felstalle;
    const double Z0 = 0.02185, zL = 30 * Slingimpedans_Per_Meter(Cu95x3(S::Gemensam_Sakring, 400, 400));
    ASSERT_NEAR(zL, 0.021157, 5e-7);
    const auto I = [](double slinga) { return 218.5 / slinga; };
    for (const Fall& c : {
             Fall{S::Gemensam_Sakring, 1, {{F::Slutet, I(Z0 + zL), I(Z0 + zL)}}},
             Fall{S::Individuell_Sakring, 1, {{F::Slutet, I(Z0 + zL), I(Z0 + zL)}}},
             Fall{S::Gemensam_Sakring, 2, {{F::Samsta_Punkten, I(Z0 + zL / 2), I(Z0 + zL / 2) / 2}}},
             Fall{S::Gemensam_Sakring, 3, {{F::Samsta_Punkten, I(Z0 + zL * 3 / 8), I(Z0 + zL * 3 / 8) / 2}}},
             Fall{S::Dvargbrytare, 4, {{F::Samsta_Punkten, I(Z0 + zL * 4 / 12), I(Z0 + zL * 4 / 12) / 2}}},
             Fall{S::Individuell_Sakring,
                  2,
                  {{F::Slutet_Alla_Hela, I(2 * Z0 + zL), I(2 * Z0 + zL)},
                   {F::Borjan_Bakatmatat, I(Z0 + 2 * zL), I(Z0 + 2 * zL)}}},
             Fall{S::Individuell_Sakring,
                  3,
                  {{F::Slutet_Alla_Hela, I(3 * Z0 + zL), I(3 * Z0 + zL)},
                   {F::Borjan_Bakatmatat, I(2 * Z0 + 3 * zL), 2 * I(2 * Z0 + 3 * zL)}}},
             Fall{S::Individuell_Sakring,
                  4,
                  {{F::Slutet_Alla_Hela, I(4 * Z0 + zL), I(4 * Z0 + zL)},
                   {F::Borjan_Bakatmatat, I(3 * Z0 + 4 * zL), 3 * I(3 * Z0 + 4 * zL)}}},
         }) {
        Villkorsfall v = Cu95x3(c.skydd, 400, 400);
        v.Parallella = c.N;
        const std::vector<Felfall> fel = Felfall_Vid(v, 30);
        ASSERT_EQ(fel.size(), c.fel.size()) << c.N;
        for (std::size_t i = 0; i < fel.size(); ++i) {
            EXPECT_EQ(fel[i].Stalle, c.fel[i].Stalle) << c.N << " fault " << i;
            EXPECT_NEAR(fel[i].I_Skydd, c.fel[i].I_Skydd, 1e-9 * c.fel[i].I_Skydd) << c.N << " fault " << i;
            EXPECT_NEAR(fel[i].I_Kabel, c.fel[i].I_Kabel, 1e-9 * c.fel[i].I_Kabel) << c.N << " fault " << i;
        }
        // The far-end joint with every cable in, whatever the device.
        EXPECT_NEAR(Utlosning(v).Ik1_Slut, I(Z0 + zL / c.N), 1e-9);
    }
}

// The README's feeder "Matning UC1" as the designer works it: 2 × 95 mm² Al/Al PEX, 200 A on
// each cable, 120 m from 6000 A. Z0 = 36,417 mΩ, z · L = 120 · 0,77460 = 92,952 mΩ:
//   A: 218,5 / (2 · 36,417 + 92,952) = 1318,0 A;  B: 218,5 / (36,417 + 2 · 92,952) = 982,8 A
// B is below Ia 1250 A: not disconnected in time. The longest length where B still reaches
// 1250 A: (218,5 / 1250 − 36,417 mΩ) / (2 · 0,77460 mΩ) = 89,3 m.
TEST(Felfall, MatningUC1)
{
    Villkorsfall v = kabel(120, 95, 95, M::Al, M::Al, I::PEX_EPR, 2, S::Individuell_Sakring, 200, 400, 6000);
    const Utlosningsresultat u = Utlosning(v);
    ASSERT_EQ(u.Fel.size(), 2u);
    EXPECT_NEAR(u.Fel[0].I_Skydd, 1317.969871, 5e-6);
    EXPECT_NEAR(u.Fel[1].I_Skydd, 982.815112, 5e-6);
    EXPECT_EQ(u.Styrande, 1u);
    EXPECT_EQ(u.Ia, 1250);
    EXPECT_FALSE(u.Uppfyllt);
    EXPECT_NEAR(u.Ik1_Slut, 2635.939741, 5e-6);
    EXPECT_EQ(Storsta_Langd(v), 89);
    EXPECT_TRUE(Uppfyllt_Vid(v, 89));
    EXPECT_FALSE(Uppfyllt_Vid(v, 90));
}

// "Automatiskt" by the circuit: fixed equipment 0,4 s up to 32 A, socket-outlets up to 63 A,
// a distribution circuit always 5 s; a chosen time overrides all three.
TEST(Utlosningstid, AutomatisktEfterKretsen)
{
    struct Fall {
        Kretstyp krets;
        double In, tid;
    };
    using K = Kretstyp;
    for (const Fall& c :
         {Fall{K::Fast_Ansluten, 32, 0.4}, Fall{K::Fast_Ansluten, 35, 5}, Fall{K::Fast_Ansluten, 63, 5},
          Fall{K::Fast_Ansluten, 80, 5}, Fall{K::Med_Uttag, 32, 0.4}, Fall{K::Med_Uttag, 35, 0.4},
          Fall{K::Med_Uttag, 63, 0.4}, Fall{K::Med_Uttag, 80, 5}, Fall{K::Matande_Ledning, 32, 5},
          Fall{K::Matande_Ledning, 35, 5}, Fall{K::Matande_Ledning, 63, 5}, Fall{K::Matande_Ledning, 80, 5}}) {
        Villkorsfall v = Cu6;
        v.Krets = c.krets;
        v.Skyddsvarde = c.In;
        EXPECT_EQ(Utlosningstid_Sekunder(v), c.tid) << static_cast<int>(c.krets) << " " << c.In;
        v.Tid = Utlosningstid::Lang;
        EXPECT_EQ(Utlosningstid_Sekunder(v), 5);
        v.Tid = Utlosningstid::Kort;
        EXPECT_EQ(Utlosningstid_Sekunder(v), 0.4);
    }
}

TEST(Kfaktor, Tabell43A)
{
    EXPECT_EQ(K_Varde(I::PVC, M::Cu, 300), 115);
    EXPECT_EQ(K_Varde(I::PVC, M::Cu, 301), 103);
    EXPECT_EQ(K_Varde(I::PVC, M::Al, 300), 76);
    EXPECT_EQ(K_Varde(I::PVC, M::Al, 400), 68);
    EXPECT_EQ(K_Varde(I::PEX_EPR, M::Cu, 500), 143);
    EXPECT_EQ(K_Varde(I::PEX_EPR, M::Al, 10), 94);
    EXPECT_EQ(K_Varde(I::Mineral_70, M::Cu, 10), 115);
    EXPECT_EQ(K_Varde(I::Mineral_105, M::Cu, 10), 135);
    EXPECT_EQ(K_Varde(I::Mineral_105, M::Al, 10), std::nullopt);
}

}  // namespace
}  // namespace dim::test
