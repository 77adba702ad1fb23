// A board's feeder and a group below it, as conditions cases, through the tree and back into
// the group's own conditions. The feeder is the conditions' case worked by hand: Cu 25/16 mm²
// PVC, 50 m, gG 63 A, Ib 63 A, cos φ 0,8, Ik1 min 1000 A at the point of connection:
//   z = √((0,0225/25 + 0,0225/16)² + 0,00016²) = 0,0023118 Ω/m, own drop 1,0518 %
//   Z0 218,5 / 1000 = 0,2185; at its end 0,2185 + 50 · 0,0023118 = 0,3341: Ik1 654,0 A,
//   the figure its own conditions show at its end.
// With two such cables under one fuse the end is 0,2185 + 50 · 0,0023118 / 2 = 0,2763: 790,8 A.
#include "network/Natkoppling.h"

#include "conditions/Villkor.h"

#include <gtest/gtest.h>

#include <string>

namespace dim::test {
namespace {

Villkorsfall matarfall(double parallella)
{
    Villkorsfall v;
    v.Langd = 50;
    v.Area = 25;
    v.Area_PE = 16;
    v.Belastning = 63;
    v.Cosfi = 0.8;
    v.Ik1 = 1000;
    v.Skydd = Villkorsskydd::Gemensam_Sakring;
    v.Skyddsvarde = 63;
    v.Parallella = parallella;
    return v;
}

Villkorsfall gruppfall()
{
    Villkorsfall v;
    v.Langd = 20;
    v.Area = 2.5;
    v.Area_PE = 2.5;
    v.Fasfaktor = 2;
    v.Belastning = 10;
    v.Skydd = Villkorsskydd::Dvargbrytare;
    v.Karakteristik = Brytarkarakteristik::B;
    v.Skyddsvarde = 10;
    return v;
}

Ledningsnat byggMed(const Villkorsfall& matare, const Villkorsfall& grupp)
{
    Natbyggare b;
    Natrad m = Natrad_For_Fall(matare, true, true);
    m.Beteckning = "UC1";
    Natrad g = Natrad_For_Fall(grupp, true, true);
    g.Beteckning = "Grupp";
    g.Matas_Fran = "UC1";
    g.Ik1_Min.reset();
    b.laggTill(g);
    b.laggTill(m);
    return std::move(b).bygg();
}

TEST(Natkoppling, MatarensSlutArGruppensBorjan)
{
    const Villkorsfall matare = matarfall(1);
    const Natrad rad = Natrad_For_Fall(matare, true, true);
    EXPECT_NEAR(rad.Z_Per_Meter, 0.0023118, 5e-8);
    EXPECT_NEAR(rad.Spanningsfall, 1.0518, 5e-5);
    ASSERT_TRUE(rad.Langd && rad.Area && rad.Ik1_Min);
    EXPECT_EQ(rad.Skydd.Varde, 63);

    const Ledningsnat nat = byggMed(matare, gruppfall());
    const Natutfall uc1 = nat.utfall(1), grupp = nat.utfall(0);
    ASSERT_TRUE(uc1.Ik1_Slut && grupp.Ik1_Borjan);
    EXPECT_NEAR(*uc1.Ik1_Slut, 654.0, 0.05);
    // To the last digits the figure the feeder's own conditions give at its end.
    EXPECT_NEAR(*grupp.Ik1_Borjan, Ik1_Vid(matare, matare.Langd), 1e-9);

    const std::optional<Villkorsfall> v = Villkorsfall_I_Natet(gruppfall(), grupp);
    ASSERT_TRUE(v && v->Ik1);
    EXPECT_NEAR(*v->Ik1, 654.0, 0.05);
    EXPECT_NEAR(v->MaxFall, 4 - 1.0518, 5e-5);
    EXPECT_EQ(v->Krets, Kretstyp::Fast_Ansluten);
    EXPECT_EQ(Kretsnotis(*v, grupp), "");
    // The group's own disconnection then starts from the feeder's end.
    EXPECT_NEAR(Utlosning(*v).Z0, *grupp.Z0_Borjan, 1e-12);

    // At the point of connection nothing moves but the kind of circuit.
    const std::optional<Villkorsfall> m = Villkorsfall_I_Natet(matare, uc1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Ik1, matare.Ik1);
    EXPECT_EQ(m->MaxFall, matare.MaxFall);
    EXPECT_EQ(m->Krets, Kretstyp::Matande_Ledning);
}

// A feeder typed as a circuit with socket-outlets of 63 A would clear in 0,4 s; feeding a
// board it is a distribution circuit, 5 s, and the notice says why. A time typed by hand
// stays as typed.
TEST(Natkoppling, EnMatandeRadArEnFordelningskrets)
{
    Villkorsfall matare = matarfall(1);
    matare.Krets = Kretstyp::Med_Uttag;
    EXPECT_EQ(Utlosningstid_Sekunder(matare), 0.4);
    const Natutfall uc1 = byggMed(matare, gruppfall()).utfall(1);
    ASSERT_TRUE(uc1.Fordelningskrets);
    const std::optional<Villkorsfall> m = Villkorsfall_I_Natet(matare, uc1);
    ASSERT_TRUE(m);
    EXPECT_EQ(Utlosningstid_Sekunder(*m), 5);
    EXPECT_EQ(Utlosning(*m).Tid, 5);
    EXPECT_EQ(Kretsnotis(matare, uc1), "Raden matar andra rader och räknas därför som matande ledning, med 5 s vid "
                                       "Automatiskt, fast Krets inte är ”Matande ledning”.");

    matare.Tid = Utlosningstid::Kort;
    EXPECT_EQ(Utlosningstid_Sekunder(*Villkorsfall_I_Natet(matare, uc1)), 0.4);
    matare.Krets = Kretstyp::Matande_Ledning;
    EXPECT_EQ(Kretsnotis(matare, uc1), "");
    // A row that feeds none keeps its kind and has no notice.
    Villkorsfall grupp = gruppfall();
    grupp.Krets = Kretstyp::Med_Uttag;
    const Natutfall ensam = byggMed(matare, grupp).utfall(0);
    EXPECT_EQ(Villkorsfall_I_Natet(grupp, ensam)->Krets, Kretstyp::Med_Uttag);
    EXPECT_EQ(Kretsnotis(grupp, ensam), "");
}

TEST(Natkoppling, TvaParallellaUnderEnSakring)
{
    const Villkorsfall matare = matarfall(2);
    const Ledningsnat nat = byggMed(matare, gruppfall());
    EXPECT_NEAR(*nat.utfall(0).Ik1_Borjan, 790.8, 0.05);
    EXPECT_NEAR(*nat.utfall(0).Ik1_Borjan, Ik1_Vid(matare, matare.Langd), 1e-9);
}

TEST(Natkoppling, EnOkontrolleradRadFarIngaVillkor)
{
    Villkorsfall matare = matarfall(1);
    matare.Area_PE = 0;  // no PE area: no loop, so nothing below can be checked
    const Natrad rad = Natrad_For_Fall(matare, true, true);
    EXPECT_FALSE(rad.Area);
    const Ledningsnat nat = byggMed(matare, gruppfall());
    EXPECT_EQ(nat.orsak(0), "matande ledningen ”UC1” saknar area");
    EXPECT_FALSE(Villkorsfall_I_Natet(gruppfall(), nat.utfall(0)));
    EXPECT_FALSE(Natrad_For_Fall(matarfall(1), false, true).Langd);
    EXPECT_FALSE(Natrad_For_Fall(matarfall(1), true, false).Har_Stromvarde);
}

}  // namespace
}  // namespace dim::test
