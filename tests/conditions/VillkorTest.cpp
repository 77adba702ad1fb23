// The three conditions and the longest length on cases worked by hand. One of them in full
// (GemensamSakring63): Cu 25/16 mm² PVC, 50 m, gG 63 A, Ib 63 A, cos φ 0,8, Ik1 1000 A:
//   u  = (0,0225 · 50 / 25 · 0,8 + 0,00008 · 50 · 0,6) · 63 = 0,0384 · 63 = 2,4192 V, Δu 1,0518 %
//   Z0 = 0,95 · 230 / 1000 = 0,2185 Ω, z = √((0,0225/25 + 0,0225/16)² + 0,00016²) = 0,0023118 Ω/m
//   Ik1 slut = 218,5 / (0,2185 + 50 · 0,0023118) = 654,0 A; 63 A > 32 A: 5 s, Ia 320 A: met
//   min(115² · 25², 115² · 16²) = 3 385 600 ≥ 654,0² · 5 = 2 138 685: met
//   longest: Δu 4 % at 4 / 0,021037 = 190,1 m, Ia at (218,5/320 − 0,2185) / 0,0023118 = 200,8 m: 190 m
#include "conditions/Villkor.h"

#include "tests/window/Fonster.h"

#include <gtest/gtest.h>

#include <optional>

namespace dim::test {
namespace {

using S = Villkorsskydd;
using M = Ledarmetall;
using I = Villkorsisolering;

struct Handfall {
    const char* namn;
    Villkorsfall v;
    double spanningsfall;  // %
    std::optional<double> ik1Slut, ia;
    bool utlosning;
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

class Handraknat : public testing::TestWithParam<Handfall> {};

TEST_P(Handraknat, VarjeSiffra)
{
    const Handfall& c = GetParam();
    const Villkorsresultat r = Kontrollera(c.v);
    EXPECT_NEAR(r.Spanningsfall.Procent, c.spanningsfall, 5e-7);
    EXPECT_EQ(r.Spanningsfall.Uppfyllt, c.spanningsfall <= c.v.MaxFall);
    ASSERT_EQ(r.Utlosning.has_value(), c.ik1Slut.has_value());
    if (r.Utlosning) {
        EXPECT_NEAR(r.Utlosning->Ik1_Slut, *c.ik1Slut, 5e-7);
        EXPECT_EQ(r.Utlosning->Ia, c.ia);
        EXPECT_EQ(r.Utlosning->Uppfyllt, c.utlosning);
    }
    ASSERT_EQ(r.Kortslutning.has_value(), c.kortslutning.has_value());
    if (r.Kortslutning) {
        EXPECT_EQ(r.Kortslutning->Uppfyllt, *c.kortslutning);
    }
    EXPECT_EQ(r.Storsta_Langd, c.storstaLangd);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Handraknat,
    testing::Values(
        Handfall{"GemensamSakring63", Cu25, 1.051826, 654.016024, 320, true, true, 190},
        // 150 m from Ik1 500 A: Z0 0,437 Ω, Ik1 slut 278,8 A < 320 A, so the short-circuit fails too.
        Handfall{"GemensamSakringForSvagtNat",
                 med(Cu25,
                     [](Villkorsfall& v) {
                         v.Ik1 = 500;
                         v.Langd = 150;
                     }),
                 3.155478, 278.781113, 320, false, false, 106},
        // A fuse on each of two cables: 200 A per cable, the fault in one cable (m = 1).
        Handfall{"IndividuellaSakringarTvaKablar",
                 med(Cu95x2,
                     [](Villkorsfall& v) {
                         v.Skydd = S::Individuell_Sakring;
                         v.Skyddsvarde = 200;
                     }),
                 2.064989, 2043.204473, 1250, true, true, 193},
        // One 400 A fuse for both: the two cables share the fault current (m = 2).
        Handfall{"GemensamSakringTvaKablar", Cu95x2, 2.064989, 3048.343948, 2840, true, true, 114},
        Handfall{"DvargbrytareB", med(Cu2_5, [](Villkorsfall& v) { v.Karakteristik = Brytarkarakteristik::B; }),
                 1.008417, 274.148182, 80, true, true, 79},
        Handfall{"DvargbrytareC", Cu2_5, 1.008417, 274.148182, 160, true, true, 51},
        Handfall{"DvargbrytareD", med(Cu2_5, [](Villkorsfall& v) { v.Karakteristik = Brytarkarakteristik::D; }),
                 1.008417, 274.148182, 320, false, false, 13},
        // Ii 2000 A: Ia 1,2 · 2000; the breaker clears in 0,1 s.
        Handfall{"EffektbrytareUppfylld", med(Cu150, [](Villkorsfall& v) { v.Momentan = 2000; }), 1.869913, 3254.407441,
                 2400, true, true, 128},
        Handfall{"EffektbrytareForLang",
                 med(Cu150,
                     [](Villkorsfall& v) {
                         v.Momentan = 2000;
                         v.Langd = 200;
                     }),
                 4.674783, 1722.092202, 2400, false, false, 128},
        // Al phase (ρ1 0,036, k 76), Cu PE of 41 mm² (k 115): 115² · 41² = 22 231 225 governs
        // and is below 2375,2² · 5 = 28 208 846.
        Handfall{"AlCuPEGerKortslutningen",
                 kabel(60, 150, 41, M::Al, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 200, 200, 5000), 1.252174,
                 2375.240891, 1250, true, false, 162},
        // 400 mm² PVC takes k 103, its 185 mm² PE 115: min(103² · 400², 115² · 185²) = 452 625 625.
        Handfall{"PVCOver300", kabel(40, 400, 185, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 630, 630, 20000),
                 1.018957, 10661.234649, 5100, true, false, 133},
        // 35,5 A lies between 35 and 40 A and takes 40 A's Ia.
        Handfall{"MellanTvaSteg", kabel(30, 10, 10, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 35.5, 35.5, 2000),
                 0.855704, 894.262901, 190, true, false, 140},
        Handfall{"Automatiskt32A", Cu6, 1.272209, 589.397013, 265, true, true, 90},
        Handfall{"Automatiskt35A", med(Cu6, [](Villkorsfall& v) { v.Skyddsvarde = 35; }), 1.272209, 589.397013, 173,
                 true, false, 94},
        Handfall{"Valt04sVid35A",
                 med(Cu6,
                     [](Villkorsfall& v) {
                         v.Skyddsvarde = 35;
                         v.Tid = Utlosningstid::Kort;
                     }),
                 1.272209, 589.397013, 295, true, true, 79},
        // 1,5 mm² behind 10 A at 5 s: 115² · 1,5² = 29 756 against 592,9² · 5.
        Handfall{"KortslutningForLangTid",
                 med(kabel(5, 1.5, 1.5, M::Cu, M::Cu, I::PVC, 1, S::Gemensam_Sakring, 10, 10, 1000),
                     [](Villkorsfall& v) { v.Tid = Utlosningstid::Lang; }),
                 0.261913, 592.940936, 47, true, false, 76},
        Handfall{"GenomslappForStort", med(Cu2_5, [](Villkorsfall& v) { v.I2t = 100000; }), 1.008417, 274.148182, 160,
                 true, false, 51},
        Handfall{"GenomslappRacker", med(Cu2_5, [](Villkorsfall& v) { v.I2t = 82656.25; }), 1.008417, 274.148182, 160,
                 true, true, 51},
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
                 5.008696, std::nullopt, std::nullopt, false, std::nullopt, 31},
        Handfall{"SakringOver1250A",
                 kabel(50, 630, 630, M::Al, M::Al, I::PEX_EPR, 1, S::Gemensam_Sakring, 1600, 1600, 30000), 3.259627,
                 12766.905593, std::nullopt, false, false, 0},
        // Table 43A has no k for aluminium in mineral insulation: not checked.
        Handfall{"AluminiumMineral", kabel(30, 6, 6, M::Al, M::Al, I::Mineral_70, 1, S::Gemensam_Sakring, 32, 32, 1500),
                 2.023513, 432.075493, 265, true, std::nullopt, 56}),
    Namn<Handfall>);

// At the longest length both conditions hold, one metre past it one of them does not; cases
// where the drop decides, where the disconnection decides, and with two cables.
TEST(StorstaLangd, VillkorenVanderEnMeterEfter)
{
    for (const Villkorsfall& v : {Cu25, med(Cu25, [](Villkorsfall& f) { f.Ik1 = 500; }), Cu95x2, Cu2_5,
                                  med(Cu2_5, [](Villkorsfall& f) { f.Ik1.reset(); })}) {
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
