// Pairs of devices worked by hand, each kind through its verdicts.
//   gG / gG: In(feeder) ≥ 1,6 · In(row).
//   Every other pair: I_f(row) < I_nf(feeder), then Ik3 max at the row's start against
//   I_m,min(feeder).
#include "network/Selektivitet.h"

#include "tests/network/Natrader.h"

#include <gtest/gtest.h>

#include <optional>

namespace dim::test {
namespace {

using S = Villkorsskydd;
using K = Brytarkarakteristik;
using G = Selektivitetsgrad;

Skyddsdata sakring(double in, double n = 1, S typ = S::Gemensam_Sakring)
{
    Skyddsdata s;
    s.Typ = n > 1 ? S::Individuell_Sakring : typ;
    s.Varde = in;
    s.Parallella = n;
    return s;
}

Skyddsdata dvarg(K k, double in)
{
    Skyddsdata s;
    s.Typ = S::Dvargbrytare;
    s.Karakteristik = k;
    s.Varde = in;
    return s;
}

Skyddsdata effekt(double ir, double ii)
{
    Skyddsdata s;
    s.Typ = S::Effektbrytare;
    s.Varde = ir;
    s.Momentan = ii;
    return s;
}

struct Par {
    const char* namn;
    Skyddsdata matare, rad;
    std::optional<double> ik3;
    G grad;
    const char* text;
};

TEST(Selektivitet, HandraknadePar)
{
    const Par par[] = {
        // gG / gG: 160 ≥ 1,6 · 100 = 160 at the limit; 63 < 1,6 · 40 = 64 just below it.
        // Ik3 max does not enter.
        {"gG 160 / gG 100", sakring(160), sakring(100), 50000, G::Selektivt, "Selektivt"},
        {"gG 80 / gG 50", sakring(80), sakring(50), std::nullopt, G::Selektivt, "Selektivt"},
        {"gG 63 / gG 40", sakring(63), sakring(40), 100, G::Ej_Selektivt, "Ej selektivt"},
        {"gG 100 / gG 63", sakring(100), sakring(63), 100, G::Ej_Selektivt, "Ej selektivt"},
        // Individual fuses count N times: 2 × 100 = 200 ≥ 1,6 · 125 = 200; 2 × 80 = 160 < 200.
        {"2 × gG 100 / gG 125", sakring(100, 2), sakring(125), 8000, G::Selektivt, "Selektivt"},
        {"2 × gG 80 / gG 125", sakring(80, 2), sakring(125), 8000, G::Ej_Selektivt, "Ej selektivt"},
        // The row alike: 2 × 80 = 160, 1,6 · 160 = 256 > 250; 256 ≥ 256.
        {"gG 250 / 2 × gG 80", sakring(250), sakring(80, 2), 8000, G::Ej_Selektivt, "Ej selektivt"},
        {"gG 256 / 2 × gG 80", sakring(256), sakring(80, 2), 8000, G::Selektivt, "Selektivt"},

        // MCB C16 under gG 63: I_f 1,45 · 16 = 23,2 < I_nf 1,25 · 63 = 78,75; I_m,min Imin 0,1 s(63) = 450 A.
        {"gG 63 / C16, Ik3 449", sakring(63), dvarg(K::C, 16), 449, G::Selektivt, "Selektivt"},
        {"gG 63 / C16, Ik3 450", sakring(63), dvarg(K::C, 16), 450, G::Selektivt_Upp_Till, "Selektivt upp till 450 A"},
        {"gG 63 / C16, Ik3 okänd", sakring(63), dvarg(K::C, 16), std::nullopt, G::Selektivt_Upp_Till,
         "Selektivt upp till 450 A"},
        // C63: I_f 91,35 ≥ 78,75.
        {"gG 63 / C63", sakring(63), dvarg(K::C, 63), 100, G::Ej_Selektivt, "Ej selektivt"},

        // MCB B10 under MCB C32: I_f 14,5 < I_nf 1,13 · 32 = 36,16; I_m,min 5 · 32 = 160 A.
        {"C32 / B10, Ik3 159", dvarg(K::C, 32), dvarg(K::B, 10), 159, G::Selektivt, "Selektivt"},
        {"C32 / B10, Ik3 160", dvarg(K::C, 32), dvarg(K::B, 10), 160, G::Selektivt_Upp_Till,
         "Selektivt upp till 160 A"},
        // C25: I_f 1,45 · 25 = 36,25 ≥ 36,16, just past the limit.
        {"C32 / C25", dvarg(K::C, 32), dvarg(K::C, 25), 100, G::Ej_Selektivt, "Ej selektivt"},
        // B and D feeders: I_m,min 3 · 32 = 96 A and 10 · 32 = 320 A.
        {"B32 / B10, Ik3 100", dvarg(K::B, 32), dvarg(K::B, 10), 100, G::Selektivt_Upp_Till, "Selektivt upp till 96 A"},
        {"D32 / B10, Ik3 300", dvarg(K::D, 32), dvarg(K::B, 10), 300, G::Selektivt, "Selektivt"},

        // MCCB Ir 160 Ii 1600 under MCCB Ir 250 Ii 2500: I_f 1,30 · 160 = 208 < I_nf 1,05 · 250
        // = 262,5; I_m,min 0,8 · 2500 = 2000 A.
        {"MCCB 250 / MCCB 160, Ik3 1999", effekt(250, 2500), effekt(160, 1600), 1999, G::Selektivt, "Selektivt"},
        {"MCCB 250 / MCCB 160, Ik3 2000", effekt(250, 2500), effekt(160, 1600), 2000, G::Selektivt_Upp_Till,
         "Selektivt upp till 2000 A"},
        // Ir 202: I_f 262,6 ≥ 262,5.
        {"MCCB 250 / MCCB 202", effekt(250, 2500), effekt(202, 2020), 1000, G::Ej_Selektivt, "Ej selektivt"},
        // 0,8 · 333 = 266,4: whole A rounded down.
        {"MCCB 100 Ii 333 / C16", effekt(100, 333), dvarg(K::C, 16), std::nullopt, G::Selektivt_Upp_Till,
         "Selektivt upp till 266 A"},

        // A fuse under a breaker takes its band: gG 35 I_f 1,6 · 35 = 56 < 1,13 · 63 = 71,19
        // (D63, I_m,min 630 A); gG 10 I_f 1,9 · 10 = 19 ≥ 1,13 · 16 = 18,08; gG 4 I_f 2,1 · 4 =
        // 8,4 < 18,08 (C16, I_m,min 80 A).
        {"D63 / gG 35", dvarg(K::D, 63), sakring(35), 629, G::Selektivt, "Selektivt"},
        {"C16 / gG 10", dvarg(K::C, 16), sakring(10), 10, G::Ej_Selektivt, "Ej selektivt"},
        {"C16 / gG 4, Ik3 79", dvarg(K::C, 16), sakring(4), 79, G::Selektivt, "Selektivt"},
        // A fuse band below 16 A on the feeder: gG 10 I_nf 1,5 · 10 = 15 > 1,45 · 6 = 8,7 (B6);
        // I_m,min 58 A.
        {"gG 10 / B6", sakring(10), dvarg(K::B, 6), 60, G::Selektivt_Upp_Till, "Selektivt upp till 58 A"},

        // Two individual fuses of 63 A over an MCB: I_nf 2 · 1,25 · 63 = 157,5 > I_f 1,45 · 100
        // = 145; I_m,min 2 · 450 = 900 A.
        {"2 × gG 63 / C100, Ik3 899", sakring(63, 2), dvarg(K::C, 100), 899, G::Selektivt, "Selektivt"},
        {"2 × gG 63 / C100, Ik3 900", sakring(63, 2), dvarg(K::C, 100), 900, G::Selektivt_Upp_Till,
         "Selektivt upp till 900 A"},
        // Two individual fuses of 10 A take the band of 10 A: I_nf 2 · 1,5 · 10 = 30 > 1,45 · 20 = 29;
        // I_m,min 2 · 58 = 116 A. One common fuse of 20 A would give 1,25 · 20 = 25: not selective.
        {"2 × gG 10 / B20", sakring(10, 2), dvarg(K::B, 20), 100, G::Selektivt, "Selektivt"},
        {"gG 20 / B20", sakring(20), dvarg(K::B, 20), 100, G::Ej_Selektivt, "Ej selektivt"},
    };
    for (const Par& p : par) {
        SCOPED_TRACE(p.namn);
        const Selektivitetsresultat r = Selektivitet(p.matare, p.rad, p.ik3);
        EXPECT_EQ(r.Grad, p.grad);
        EXPECT_EQ(Selektivitetstext(r), p.text);
    }
}

// The feeder's lowest instantaneous current and the overload limits of each kind.
TEST(Selektivitet, Skyddsgranser)
{
    struct Fall {
        const char* namn;
        Skyddsdata s;
        double inf, f;
        std::optional<double> imin;
    };
    const Fall fall[] = {
        {"gG 4", sakring(4), 6, 8.4, 14},
        {"gG 6", sakring(6), 9, 11.4, 26},
        {"gG 16", sakring(16), 20, 25.6, 85},
        {"gG 35 takes 32 A's Imin", sakring(35), 43.75, 56, 200},
        {"gG 36 takes the step below", sakring(36), 45, 57.6, 200},
        {"gG 1250", sakring(1250), 1562.5, 2000, 19000},
        {"gG 1600 above the table", sakring(1600), 2000, 2560, 19000},
        {"gG 1,5 below the table", sakring(1.5), 2.25, 3.15, std::nullopt},
        {"3 × gG 50", sakring(50, 3), 187.5, 240, 1050},
        {"B16", dvarg(K::B, 16), 18.08, 23.2, 48},
        {"D16", dvarg(K::D, 16), 18.08, 23.2, 160},
        {"MCCB 400 Ii 4000", effekt(400, 4000), 420, 520, 3200},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const Skyddsgranser g = Granser(f.s);
        EXPECT_NEAR(g.I_nf, f.inf, 1e-9);
        EXPECT_NEAR(g.I_f, f.f, 1e-9);
        EXPECT_EQ(g.I_m_min, f.imin);
    }
}

TEST(Selektivitet, BedomsInteUtanVarden)
{
    // No Imin 0,1 s for the feeder's fuse, no Ii, no device value: no verdict, no text. A
    // gG pair still has its ratio.
    const Selektivitetsresultat utanImin = Selektivitet(sakring(1.5), dvarg(K::B, 0.5), 10);
    EXPECT_EQ(utanImin.Grad, G::Ej_Bedomd);
    EXPECT_EQ(Selektivitetstext(utanImin), "");
    EXPECT_EQ(Selektivitet(effekt(100, 0), dvarg(K::C, 16), 10).Grad, G::Ej_Bedomd);
    EXPECT_EQ(Selektivitet(sakring(0), sakring(10), 10).Grad, G::Ej_Bedomd);
    EXPECT_EQ(Selektivitet(sakring(63), dvarg(K::C, 0), 10).Grad, G::Ej_Bedomd);
    // 1,5 ≥ 1,6 · 0,5 = 0,8.
    EXPECT_EQ(Selektivitet(sakring(1.5), sakring(0.5), 10).Grad, G::Selektivt);
}

// Through the tree a fed row is judged with its feeder's device and its own Ik3 max at the
// start: Servis, two cables with a gG 100 on each, over UC1's gG 125 (2 × 100 = 200 ≥
// 1,6 · 125), and UC1 over a C16 group.
TEST(Selektivitet, GenomTradetMedMatarensSkydd)
{
    Testrad servis = kabelrad("Servis", "", 30, 95, Ledarmetall::Cu, 0.0005, 2, 0.5);
    servis.rad.Ik1_Min = 3000;
    servis.rad.Ik3_Max = 10000;
    servis.rad.Skydd.Typ = Villkorsskydd::Individuell_Sakring;
    servis.rad.Skydd.Varde = 100;
    Testrad uc1 = kabelrad("UC1", "Servis", 120, 95, Ledarmetall::Al, 0.0008, 1, 1.2);
    uc1.rad.Skydd.Varde = 125;
    Testrad grupp = kabelrad("Grupp", "UC1", 20, 2.5, Ledarmetall::Cu, 0.018, 1, 2);
    grupp.rad.Skydd.Typ = Villkorsskydd::Dvargbrytare;
    grupp.rad.Skydd.Varde = 16;
    const Ledningsnat nat = byggNat({grupp, uc1, servis});
    EXPECT_FALSE(nat.selektivitet(radMed(nat, "Servis")));
    EXPECT_EQ(Selektivitetstext(*nat.selektivitet(radMed(nat, "UC1"))), "Selektivt");
    // gG 125 over C16: Imin 0,1 s(125) = 1100 A, far below the Ik3 max of thousands of A at
    // UC1's end.
    const std::size_t g = radMed(nat, "Grupp");
    ASSERT_GT(*nat.utfall(g).Ik3_Borjan, 1100);
    EXPECT_EQ(Selektivitetstext(*nat.selektivitet(g)), "Selektivt upp till 1100 A");
}

}  // namespace
}  // namespace dim::test
