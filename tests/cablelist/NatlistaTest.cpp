// A list as an installation: rows fed from the end of another row, sized through the list
// mode, every figure worked by hand.

#include "tests/cablelist/Listfall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dim::test {
namespace {

// Rows under one heading; the cells hold no separator.
std::string Rader(const std::vector<std::string>& rubriker, const std::vector<std::vector<std::string>>& rader)
{
    std::string ut;
    for (std::size_t k = 0; k < rubriker.size(); ++k) ut += (k ? ";" : "") + rubriker[k];
    ut += "\n";
    for (const auto& rad : rader) {
        for (std::size_t k = 0; k < rad.size(); ++k) ut += (k ? ";" : "") + rad[k];
        ut += "\n";
    }
    return ut;
}

const std::vector<std::string> Rubriker = {"Beteckning", "Matas från", "Längd",      "Ik1 min",
                                           "Ik3 max",    "Valt skydd", "Brytförmåga"};

std::size_t rad(const Utlista& ut, const std::string& namn)
{
    for (std::size_t i = 0; i < ut.rader.size(); ++i)
        if (ut.cell(i, "Beteckning") == namn) return i;
    ADD_FAILURE() << "no row " << namn;
    return 0;
}

// The start-up case (25/16 mm² Cu PVC, gG 80 A) twice: the service cable S, 50 m from
// Ik1 min 1000 A and Ik3 max 10 000 A, and the group G, 20 m from the end of S.
//   z = √((0,0225/25 + 0,0225/16)² + (2 · 0,00008)²) = 0,0023118 Ω/m; Z0(S) = 0,95 · 230 / 1000
//   = 0,2185 Ω; Ik1 at the end of S 218,5 / (0,2185 + 50 z) = 654,0 A, of G
//   218,5 / (0,2185 + 70 z) = 574,5 A.
//   |Zs| = 1,10 · 400 / (√3 · 10 000) = 0,025403 Ω; S adds R = 0,018 · 50 / 25 = 0,036 Ω and
//   X = 0,00008 · 50 = 0,004 Ω: min(|Zs + Zc|, |jZs + Zc|) = |0,036 + j0,029403| = 0,046482 Ω,
//   Ik3 = 254,03 / 0,046482 = 5465 A; with G's 0,0144 Ω and 0,0016 Ω: |0,0504 + j0,031003|,
//   4293 A.
//   Δu(S) = (0,0225 · 50 / 25 · 0,8 + 0,00008 · 50 · 0,6) · 80 / 230 = 1,3357 %, Δu(G) at 20 m
//   0,5343 %, 1,87 % along the path.
TEST(Natlista, TvaNivaerRaknadeForHand)
{
    const Utlista ut = Dimensionera(
        Rader(Rubriker, {{"S", "", "50", "1000", "10000", "", "10"}, {"G", "S", "20", "", "", "", "5,4"}}));
    const std::size_t s = rad(ut, "S"), g = rad(ut, "G");
    EXPECT_EQ(ut.cell(s, "Fel"), "");
    EXPECT_EQ(ut.cell(g, "Fel"), "");
    EXPECT_EQ(ut.cell(s, "Ik1 vid slutet"), "654");
    EXPECT_EQ(ut.cell(s, "Ik3 max vid början"), "10000");
    EXPECT_EQ(ut.cell(s, "Ik3 max vid slutet"), "5465");
    EXPECT_EQ(ut.cell(s, "Spänningsfall %"), "1,34");
    EXPECT_EQ(ut.cell(s, "Spänningsfall totalt %"), "1,34");
    EXPECT_EQ(ut.cell(g, "Ik1 vid slutet"), "575");
    EXPECT_EQ(ut.cell(g, "Ik3 max vid början"), "5465");
    EXPECT_EQ(ut.cell(g, "Ik3 max vid slutet"), "4293");
    EXPECT_EQ(ut.cell(g, "Spänningsfall %"), "0,53");
    EXPECT_EQ(ut.cell(g, "Spänningsfall totalt %"), "1,87");
    // 80 A: Ia 440 A at 5 s, below both ends' currents.
    EXPECT_EQ(ut.cell(g, "Utlösningsvillkor"), "ja");
    // Breaking capacity: 10 000 A ≤ 1000 · 10 kA holds at its limit; 5465 A > 5400 A does not.
    EXPECT_EQ(ut.cell(s, "Brytvillkor"), "ja");
    EXPECT_EQ(ut.cell(g, "Brytvillkor"), "nej");
    // gG 80 A under gG 80 A: 80 < 1,6 · 80.
    EXPECT_EQ(ut.cell(s, "Selektivitet"), "");
    EXPECT_EQ(ut.cell(g, "Selektivitet"), "Ej selektivt");
}

TEST(Natlista, RadernasOrdningGerSammaResultat)
{
    const std::vector<std::vector<std::string>> rader = {{"S", "", "50", "1000", "10000", "", ""},
                                                         {"G1", "S", "20", "", "", "", ""},
                                                         {"G2", "G1", "30", "", "", "", ""}};
    const Utlista framat = Dimensionera(Rader(Rubriker, rader));
    const Utlista bakat = Dimensionera(Rader(Rubriker, {rader[2], rader[1], rader[0]}));
    for (const char* namn : {"S", "G1", "G2"})
        EXPECT_EQ(framat.rader.at(rad(framat, namn)), bakat.rader.at(rad(bakat, namn))) << namn;
    // The rows are written in the file's order.
    EXPECT_EQ(bakat.cell(0, "Beteckning"), "G2");
    // 100 m from the point of connection: 218,5 / (0,2185 + 100 z) = 485,6 A.
    EXPECT_EQ(framat.cell(rad(framat, "G2"), "Ik1 vid slutet"), "486");
}

// gG under gG at the limit of IEC 60269-1: 80 A ≥ 1,6 · 50 A; with 51 A 80 < 81,6.
TEST(Natlista, SakringUnderSakringVidGransen)
{
    const Utlista ut = Dimensionera(Rader(Rubriker, {{"S", "", "50", "1000", "10000", "", ""},
                                                     {"G50", "S", "20", "", "", "50", ""},
                                                     {"G51", "S", "20", "", "", "51", ""}}));
    EXPECT_EQ(ut.cell(rad(ut, "G50"), "Selektivitet"), "Selektivt");
    EXPECT_EQ(ut.cell(rad(ut, "G51"), "Selektivitet"), "Ej selektivt");
}

TEST(Natlista, VarjeFelNamnerCellenOchRaderUnderDimensionerasInte)
{
    struct Fall {
        const char* namn;
        std::vector<std::vector<std::string>> rader;
        const char* fel;  // of the row "X"
    };
    const std::vector<Fall> fall = {
        {"okänt namn", {{"X", "Y", "20", "", "", "", ""}}, "Matas från: ingen rad heter ”Y”."},
        {"dubbelt namn",
         {{"S", "", "50", "1000", "", "", ""}, {"S", "", "50", "1000", "", "", ""}, {"X", "S", "20", "", "", "", ""}},
         "Matas från: flera rader heter ”S”."},
        {"slinga",
         {{"X", "Y", "20", "", "", "", ""}, {"Y", "X", "20", "", "", "", ""}},
         "Matas från: raden ingår i en slinga genom ”Y”."},
        {"Ik1 på matad rad",
         {{"S", "", "50", "1000", "", "", ""}, {"X", "S", "20", "900", "", "", ""}},
         "Ik1 min: anges bara på en rad som börjar vid en anslutningspunkt; raden matas från ”S”."},
        {"Ik3 på matad rad",
         {{"S", "", "50", "1000", "", "", ""}, {"X", "S", "20", "", "9000", "", ""}},
         "Ik3 max: anges bara på en rad som börjar vid en anslutningspunkt; raden matas från ”S”."},
    };
    for (const Fall& f : fall) {
        std::vector<std::vector<std::string>> rader = f.rader;
        rader.push_back({"Under", "X", "10", "", "", "", ""});
        Listresultat res;
        const Utlista ut = Dimensionera(Rader(Rubriker, rader), &res);
        const std::size_t x = rad(ut, "X");
        EXPECT_EQ(ut.cell(x, "Fel"), f.fel) << f.namn;
        EXPECT_EQ(ut.cell(x, "Strömvärde"), "") << f.namn;
        EXPECT_EQ(ut.cell(rad(ut, "Under"), "Fel"), "Matas från: matande ledningen ”X” har ett fel.") << f.namn;
        EXPECT_EQ(ut.cell(rad(ut, "Under"), "Ik1 vid slutet"), "") << f.namn;
    }
}

// A three-phase row under a single-phase one.
TEST(Natlista, TrefasUnderEnfasArFel)
{
    const Utlista ut = Dimensionera(
        Rader({"Beteckning", "Matas från", "Längd", "Ik1 min", "Nät"}, {{"E", "", "20", "1000", "1-fas 230 V"},
                                                                        {"T", "E", "10", "", "3-fas 400 V"},
                                                                        {"E2", "E", "10", "", "1-fas 230 V"}}));
    EXPECT_EQ(ut.cell(rad(ut, "T"), "Fel"), "Matas från: ”E” är enfas; en trefasrad kan inte matas från den.");
    EXPECT_EQ(ut.cell(rad(ut, "E2"), "Fel"), "");
}

// A feeder without a length leaves the rows it feeds unchecked, with the reason, but sized.
TEST(Natlista, MatareUtanLangdLamnarRadenOkontrollerad)
{
    const Utlista ut =
        Dimensionera(Rader(Rubriker, {{"UC1", "", "", "1000", "", "", ""}, {"G", "UC1", "20", "", "", "", ""}}));
    const std::size_t g = rad(ut, "G");
    EXPECT_EQ(ut.cell(g, "Fel"), "");
    EXPECT_EQ(ut.cell(g, "Strömvärde"), "101");
    EXPECT_EQ(ut.cell(g, "Ik1 vid slutet"), "");
    EXPECT_EQ(ut.cell(g, "Spänningsfallsvillkor"), "");
}

}  // namespace
}  // namespace dim::test
