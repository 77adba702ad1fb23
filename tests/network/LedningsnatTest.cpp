// Chains worked by hand. Constants: c_min · U0 = 0,95 · 230 = 218,5 V, c_max · U / √3 =
// 254,03412 V, ρ0 0,018 (Cu) and 0,0288 (Al) Ω·mm²/m, λ 0,00008 Ω/m.
//
// Three levels, three-phase down to a single-phase group, Ik1 min 3000 A and Ik3 max 10 000 A
// at the point of connection (|Zs| = 0,0254034 Ω):
//   "Servis"  Cu 95 mm², 30 m, z 0,0005 Ω/m, own drop 0,5 %
//     Z0 start 218,5 / 3000 = 0,0728333, end + 0,0005 · 30 = 0,0878333: Ik1 2487,67 A
//     Rc 0,018 · 30 / 95 = 0,0056842, Xc 0,0024; |Zs + Zc| 0,0311801, |jZs + Zc| 0,0283785: Ik3 8951,64 A
//   "UC1"  2 × Al 95 mm², 120 m, z 0,0008 Ω/m per cable, own drop 1,2 %
//     Z0 end 0,0878333 + 0,0008 · 120 / 2 = 0,1358333: Ik1 1608,59 A
//     Rc + 0,0288 · 120 / (95 · 2) = 0,0238737, Xc + 0,00008 · 120 / 2 = 0,0072;
//     |Zs + Zc| 0,0498003, |jZs + Zc| 0,0404096: Ik3 6286,48 A; drop 0,5 + 1,2 = 1,7 %
//   "Grupp 1"  single-phase, Cu 2,5 mm², 20 m, z 0,018 Ω/m, own drop 2,0 %
//     Z0 end 0,1358333 + 0,018 · 20 = 0,4958333: Ik1 440,67 A
//     Rc + 0,018 · 20 / 2,5 = 0,1678737, Xc + 0,0016 = 0,0088;
//     |Zs + Zc| 0,1934773, |jZs + Zc| 0,1713226: Ik3 1482,78 A; drop 3,7 %
//
// Two levels on a single-phase supply, Ik1 min 500 A and Ik3 max 1500 A (|Zs| 0,1693561 Ω):
//   "Hus"  Cu 16 mm², 15 m, z 0,0028 Ω/m, own drop 0,8 %
//     Z0 218,5 / 500 = 0,437, end 0,437 + 0,042 = 0,479: Ik1 456,16 A
//     Rc 0,016875, Xc 0,0012; |Zs + Zc| 0,1862349, |jZs + Zc| 0,1713889: Ik3 1482,21 A
//   "Kök"  Cu 1,5 mm², 12 m, z 0,03 Ω/m, own drop 1,5 %
//     Z0 end 0,479 + 0,36 = 0,839: Ik1 260,43 A
//     Rc 0,160875, Xc 0,00216; |Zs + Zc| 0,3302381, |jZs + Zc| 0,2351564: Ik3 1080,28 A; drop 2,3 %
#include "tests/network/Natrader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace dim::test {
namespace {

using M = Ledarmetall;

std::vector<Testrad> treNivaer()
{
    Testrad servis = kabelrad("Servis", "", 30, 95, M::Cu, 0.0005, 1, 0.5);
    servis.rad.Ik1_Min = 3000;
    servis.rad.Ik3_Max = 10000;
    Testrad uc1 = kabelrad("UC1", "Servis", 120, 95, M::Al, 0.0008, 2, 1.2);
    Testrad grupp = kabelrad("Grupp 1", "UC1", 20, 2.5, M::Cu, 0.018, 1, 2.0);
    grupp.rad.Fasfaktor = 2;
    return {servis, uc1, grupp};
}

struct Figurer {
    const char* namn;
    double z0Borjan, ik1Borjan, ik3Borjan, fallBorjan;
    double z0Slut, ik1Slut, ik3Slut, fallTotalt;
};

void jamfor(const Ledningsnat& nat, const Figurer& f)
{
    SCOPED_TRACE(f.namn);
    const std::size_t i = radMed(nat, f.namn);
    ASSERT_LT(i, nat.antal());
    const Natutfall u = nat.utfall(i);
    EXPECT_EQ(u.Lage, Radlage::Kontrollerad);
    EXPECT_EQ(nat.orsak(i), "");
    ASSERT_TRUE(u.Z0_Borjan && u.Ik1_Borjan && u.Ik3_Borjan && u.Z0_Slut && u.Ik1_Slut && u.Ik3_Slut &&
                u.Spanningsfall_Totalt);
    EXPECT_NEAR(*u.Z0_Borjan, f.z0Borjan, 5e-7);
    EXPECT_NEAR(*u.Ik1_Borjan, f.ik1Borjan, 0.005);
    EXPECT_NEAR(*u.Ik3_Borjan, f.ik3Borjan, 0.005);
    EXPECT_NEAR(u.Spanningsfall_Borjan, f.fallBorjan, 1e-12);
    EXPECT_NEAR(*u.Z0_Slut, f.z0Slut, 5e-7);
    EXPECT_NEAR(*u.Ik1_Slut, f.ik1Slut, 0.005);
    EXPECT_NEAR(*u.Ik3_Slut, f.ik3Slut, 0.005);
    EXPECT_NEAR(*u.Spanningsfall_Totalt, f.fallTotalt, 1e-12);
}

TEST(Ledningsnat, TreNivaerCuOchAlParallellaOchEnfasgruppUnderTrefas)
{
    const Ledningsnat nat = byggNat(treNivaer());
    const Figurer fall[] = {
        {"Servis", 0.0728333, 3000, 10000, 0, 0.0878333, 2487.67, 8951.64, 0.5},
        {"UC1", 0.0878333, 2487.67, 8951.64, 0.5, 0.1358333, 1608.59, 6286.48, 1.7},
        {"Grupp 1", 0.1358333, 1608.59, 6286.48, 1.7, 0.4958333, 440.67, 1482.78, 3.7},
    };
    for (const Figurer& f : fall) jamfor(nat, f);
    for (std::size_t i = 0; i < nat.antal(); ++i) EXPECT_EQ(nat.utfall(i).Anslutningspunkt, 0u);
    // The point of connection starts from the figures as given, not from their round trip.
    EXPECT_EQ(*nat.utfall(0).Ik1_Borjan, 3000);
    EXPECT_EQ(*nat.utfall(0).Ik3_Borjan, 10000);
}

TEST(Ledningsnat, TvaNivaerPaEttEnfasnat)
{
    Testrad hus = kabelrad("Hus", "", 15, 16, M::Cu, 0.0028, 1, 0.8);
    hus.rad.Fasfaktor = 2;
    hus.rad.Ik1_Min = 500;
    hus.rad.Ik3_Max = 1500;
    Testrad kok = kabelrad("Kök", "Hus", 12, 1.5, M::Cu, 0.03, 1, 1.5);
    kok.rad.Fasfaktor = 2;
    const Ledningsnat nat = byggNat({kok, hus});
    jamfor(nat, {"Hus", 0.437, 500, 1500, 0, 0.479, 456.16, 1482.21, 0.8});
    jamfor(nat, {"Kök", 0.479, 456.16, 1482.21, 0.8, 0.839, 260.43, 1080.28, 2.3});
    EXPECT_EQ(nat.utfall(0).Anslutningspunkt, 1u);
}

TEST(Ledningsnat, UtanIk1OchIk3VidAnslutningspunktenSummerasBaraSpanningsfallet)
{
    std::vector<Testrad> rader = treNivaer();
    rader[0].rad.Ik1_Min.reset();
    rader[0].rad.Ik3_Max.reset();
    const Ledningsnat nat = byggNat(rader);
    for (std::size_t i = 0; i < nat.antal(); ++i) {
        const Natutfall u = nat.utfall(i);
        EXPECT_EQ(u.Lage, Radlage::Kontrollerad) << i;
        EXPECT_FALSE(u.Z0_Borjan || u.Ik1_Borjan || u.Ik3_Borjan || u.Z0_Slut || u.Ik1_Slut || u.Ik3_Slut) << i;
    }
    EXPECT_NEAR(*nat.utfall(2).Spanningsfall_Totalt, 3.7, 1e-12);
    // Ik1 alone: Z0 is carried, Ik3 is not.
    rader[0].rad.Ik1_Min = 3000;
    const Natutfall grupp = byggNat(rader).utfall(2);
    EXPECT_NEAR(*grupp.Ik1_Slut, 440.67, 0.005);
    EXPECT_FALSE(grupp.Ik3_Borjan || grupp.Ik3_Slut);
}

TEST(Ledningsnat, EnRadUtanEgenLangdHarStartvardenMenIngetSlut)
{
    std::vector<Testrad> rader = treNivaer();
    rader[2].rad.Langd.reset();
    const Natutfall u = byggNat(rader).utfall(2);
    EXPECT_EQ(u.Lage, Radlage::Kontrollerad);
    EXPECT_EQ(u.Egen_Brist, Brist::Langd);
    EXPECT_NEAR(*u.Ik1_Borjan, 1608.59, 0.005);
    EXPECT_NEAR(*u.Ik3_Borjan, 6286.48, 0.005);
    EXPECT_NEAR(u.Spanningsfall_Borjan, 1.7, 1e-12);
    EXPECT_FALSE(u.Z0_Slut || u.Ik1_Slut || u.Ik3_Slut || u.Spanningsfall_Totalt);
}

TEST(Ledningsnat, UnderliggandeRader)
{
    std::vector<Testrad> rader = treNivaer();
    rader.push_back(enkelRad("UC2", "Servis"));
    rader.push_back(enkelRad("Grupp 2", "UC2"));
    const Ledningsnat nat = byggNat(rader);
    const auto namn = [&](std::size_t rad) {
        std::vector<std::string> ut;
        for (std::uint32_t i : nat.underliggande(rad)) ut.emplace_back(nat.beteckning(i));
        return ut;
    };
    EXPECT_EQ(namn(0), (std::vector<std::string>{"UC1", "Grupp 1", "UC2", "Grupp 2"}));
    EXPECT_EQ(namn(1), (std::vector<std::string>{"Grupp 1"}));
    EXPECT_EQ(namn(3), (std::vector<std::string>{"Grupp 2"}));
    EXPECT_TRUE(namn(2).empty());
}

TEST(Ledningsnat, FordelningskretsOchMatadBelastning)
{
    std::vector<Testrad> rader = treNivaer();
    rader.push_back(enkelRad("Grupp 2", "UC1"));
    rader[2].rad.Belastning = 10;
    rader[3].rad.Belastning = 16;
    const Ledningsnat nat = byggNat(rader);
    const Natutfall uc1 = nat.utfall(1);
    EXPECT_TRUE(uc1.Fordelningskrets);
    EXPECT_DOUBLE_EQ(uc1.Matad_Belastning, 26);
    EXPECT_TRUE(nat.utfall(0).Fordelningskrets);
    EXPECT_FALSE(nat.utfall(2).Fordelningskrets);
    EXPECT_DOUBLE_EQ(nat.utfall(2).Matad_Belastning, 0);
}

// A small installation with two branches, a refused row and a loop: every order of its rows
// gives the same figures, states and reasons, to the last bit.
TEST(Ledningsnat, RaderIVarjeOrdningGerSammaResultat)
{
    std::vector<Testrad> rader = treNivaer();
    rader.push_back(kabelrad("UC2", "Servis", 40, 35, M::Cu, 0.0014, 1, 0.9));
    rader.push_back(kabelrad("Grupp 2", "UC2", 25, 4, M::Cu, 0.0113, 1, 1.1));
    rader.push_back(enkelRad("Okänd", "UC9"));
    rader.push_back(enkelRad("Slinga A", "Slinga B"));
    rader.push_back(enkelRad("Slinga B", "Slinga A"));
    const Ledningsnat forst = byggNat(rader);

    std::mt19937 slump(20270102);
    for (int varv = 0; varv < 200; ++varv) {
        std::shuffle(rader.begin(), rader.end(), slump);
        const Ledningsnat nat = byggNat(rader);
        for (std::size_t i = 0; i < nat.antal(); ++i) {
            const std::size_t j = radMed(forst, std::string(nat.beteckning(i)));
            SCOPED_TRACE(nat.beteckning(i));
            const Natutfall a = nat.utfall(i), b = forst.utfall(j);
            EXPECT_EQ(a.Lage, b.Lage);
            EXPECT_EQ(a.Fel, b.Fel);
            EXPECT_EQ(a.Z0_Borjan, b.Z0_Borjan);
            EXPECT_EQ(a.Ik3_Borjan, b.Ik3_Borjan);
            EXPECT_EQ(a.Spanningsfall_Borjan, b.Spanningsfall_Borjan);
            EXPECT_EQ(a.Z0_Slut, b.Z0_Slut);
            EXPECT_EQ(a.Ik1_Slut, b.Ik1_Slut);
            EXPECT_EQ(a.Ik3_Slut, b.Ik3_Slut);
            EXPECT_EQ(a.Spanningsfall_Totalt, b.Spanningsfall_Totalt);
            EXPECT_EQ(nat.orsak(i), forst.orsak(j));
            EXPECT_EQ(nat.djup(i), forst.djup(j));
        }
    }
}

// Random forests with loops and unknown names: each row once, every feeder before the rows
// it feeds, the depth one more than the feeder's, and a fed row's subtree right after it.
TEST(Ledningsnat, OrdningenTarMatarenForstOchVarjeRadEnGang)
{
    std::mt19937 slump(4711);
    for (int varv = 0; varv < 50; ++varv) {
        const int antal = 1 + static_cast<int>(slump() % 60);
        std::vector<Testrad> rader;
        for (int i = 0; i < antal; ++i) {
            const unsigned val = slump() % 10;
            std::string matare;
            if (val < 6 && i > 0)
                matare = "R" + std::to_string(slump() % i);  // earlier row
            else if (val < 8)
                matare = "R" + std::to_string(slump() % antal);  // any row: loops
            else if (val == 8)
                matare = "Saknas";
            rader.push_back(enkelRad("R" + std::to_string(i), matare));
        }
        std::shuffle(rader.begin(), rader.end(), slump);
        const Ledningsnat nat = byggNat(rader);
        std::vector<int> plats(nat.antal(), -1);
        const auto ordning = nat.ordning();
        ASSERT_EQ(ordning.size(), nat.antal());
        for (std::size_t k = 0; k < ordning.size(); ++k) {
            ASSERT_EQ(plats[ordning[k]], -1) << "twice: " << ordning[k];
            plats[ordning[k]] = static_cast<int>(k);
        }
        for (std::size_t i = 0; i < nat.antal(); ++i) {
            const Natutfall u = nat.utfall(i);
            if (u.Fel == Natfel::Slinga) {
                EXPECT_EQ(nat.djup(i), 0u);
                continue;
            }
            if (!u.Matare) {
                EXPECT_EQ(nat.djup(i), 0u);
                continue;
            }
            EXPECT_LT(plats[*u.Matare], plats[i]);
            EXPECT_EQ(nat.djup(i), nat.djup(*u.Matare) + 1);
            const auto syskon = nat.matade(*u.Matare);
            EXPECT_NE(std::find(syskon.begin(), syskon.end(), i), syskon.end());
        }
        // The rows below a row are those whose chain of feeders reaches it; a chain stops at
        // the first row of a loop.
        for (std::size_t i = 0; i < nat.antal(); ++i) {
            std::vector<std::uint32_t> vantat;
            for (std::size_t j = 0; j < nat.antal(); ++j) {
                for (std::size_t k = j; nat.utfall(k).Fel != Natfel::Slinga;) {
                    const std::optional<std::size_t> m = nat.utfall(k).Matare;
                    if (!m) break;
                    if (*m == i) {
                        vantat.push_back(static_cast<std::uint32_t>(j));
                        break;
                    }
                    k = *m;
                }
            }
            const auto under = nat.underliggande(i);
            std::vector<std::uint32_t> fick(under.begin(), under.end());
            std::sort(fick.begin(), fick.end());
            EXPECT_EQ(fick, vantat) << nat.beteckning(i);
        }
        // Preorder: after a row come the rows deeper than it, then one at its depth or above.
        for (std::size_t k = 0; k + 1 < ordning.size(); ++k) {
            const std::size_t a = ordning[k], b = ordning[k + 1];
            if (nat.djup(b) > nat.djup(a)) {
                EXPECT_EQ(nat.djup(b), nat.djup(a) + 1);
                EXPECT_EQ(nat.utfall(b).Matare, a);
            }
        }
    }
}

}  // namespace
}  // namespace dim::test
