#include "factors/AnhopningMark.h"


#include "factors/TempFaktor.h"
#include "records/Listindex.h"
#include "tests/factors/Faktorhjalp.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace dim {
namespace {

template <std::size_t N>
std::array<bool, N> Alternativ(int valt)
{
    std::array<bool, N> grupp{};
    if (valt >= 0) grupp[static_cast<std::size_t>(valt)] = true;
    return grupp;
}

Varde Mark(int avstand, const std::string& markkab)
{
    Berakningstillstand t;
    t.AFakt_Mark = Gammalt_Varde();
    Indata in;
    in.MarkAvst = Alternativ<5>(avstand);
    in.Markkab = markkab;
    Korr_Anhopning_Mark(t, in);
    return t.AFakt_Mark;
}

float Markror(int ledning, int avstand, const std::string& markror)
{
    Berakningstillstand t;
    t.AFakt_Markror = 0.123f;
    Indata in;
    in.Ledning = ledning;
    in.RorAvst = Alternativ<4>(avstand);
    in.Markror = markror;
    Korr_Anhopning_Markror(t, in);
    return t.AFakt_Markror;
}

// Factors for n = 2, 3, 4, 5 and for 6 and above; a count without a column of its own
// already shows the last column's factor here.
struct MarkRad {
    const char* namn;
    int ledning;  // ducts only
    int avstand;
    std::array<double, 5> faktor;
};

class Korr_Anhopning_Mark_Rad : public testing::TestWithParam<MarkRad> {};
class Korr_Anhopning_Markror_Rad : public testing::TestWithParam<MarkRad> {};

TEST_P(Korr_Anhopning_Mark_Rad, HelaAntal)
{
    const MarkRad& r = GetParam();
    for (int n = 2; n <= 5; ++n) EXPECT_TRUE(ArCell(Mark(r.avstand, std::to_string(n)), r.faktor[n - 2])) << "n = " << n;
    for (int n : {6, 9, 20}) EXPECT_TRUE(ArCell(Mark(r.avstand, std::to_string(n)), r.faktor[4])) << "n = " << n;
}

TEST_P(Korr_Anhopning_Markror_Rad, HelaAntal)
{
    const MarkRad& r = GetParam();
    const auto ror = [&](int n) { return Markror(r.ledning, r.avstand, std::to_string(n)); };
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(ror(n), static_cast<float>(r.faktor[n - 2])) << "n = " << n;
    for (int n : {6, 9, 20}) EXPECT_EQ(ror(n), static_cast<float>(r.faktor[4])) << "n = " << n;
}

std::string Radnamn(const testing::TestParamInfo<MarkRad>& info) { return info.param.namn; }

INSTANTIATE_TEST_SUITE_P(
    Tabell, Korr_Anhopning_Mark_Rad,
    testing::Values(
        MarkRad{"IngetAvstand", Ledningstyp::Flerledare, 0, {0.75, 0.65, 0.6, 0.55, 0.5}},
        MarkRad{"EnKabeldiameter", Ledningstyp::Flerledare, 1, {0.8, 0.7, 0.6, 0.55, 0.55}},
        MarkRad{"Avstand0komma125", Ledningstyp::Flerledare, 2, {0.85, 0.75, 0.7, 0.65, 0.6}},
        MarkRad{"Avstand0komma250", Ledningstyp::Flerledare, 3, {0.9, 0.8, 0.75, 0.7, 0.7}},
        MarkRad{"Avstand0komma500", Ledningstyp::Flerledare, 4, {0.9, 0.85, 0.8, 0.8, 0.8}},
        MarkRad{"IngetValt_SomForsta", Ledningstyp::Flerledare, -1, {0.75, 0.65, 0.6, 0.55, 0.5}}),
    Radnamn);

INSTANTIATE_TEST_SUITE_P(
    Tabell, Korr_Anhopning_Markror_Rad,
    testing::Values(
        MarkRad{"Fler_IngetAvstand", Ledningstyp::Flerledare, 0, {0.85, 0.75, 0.7, 0.65, 0.6}},
        MarkRad{"Fler_Avstand0komma25", Ledningstyp::Flerledare, 1, {0.9, 0.85, 0.8, 0.8, 0.8}},
        MarkRad{"Fler_Avstand0komma50", Ledningstyp::Flerledare, 2, {0.95, 0.9, 0.85, 0.85, 0.8}},
        MarkRad{"Fler_Avstand1komma00", Ledningstyp::Flerledare, 3, {0.95, 0.95, 0.9, 0.9, 0.9}},
        MarkRad{"Fler_IngetValt_SomForsta", Ledningstyp::Flerledare, -1, {0.85, 0.75, 0.7, 0.65, 0.6}},
        MarkRad{"En_IngetAvstand", Ledningstyp::Enledare_Triangel, 0, {0.8, 0.7, 0.65, 0.6, 0.6}},
        MarkRad{"En_Avstand0komma25", Ledningstyp::Enledare_Plan, 1, {0.9, 0.8, 0.75, 0.7, 0.7}},
        MarkRad{"En_Avstand0komma50", Ledningstyp::Enledare_Triangel, 2, {0.9, 0.85, 0.8, 0.8, 0.8}},
        MarkRad{"En_Avstand1komma00", Ledningstyp::Enledare_Triangel, 3, {0.95, 0.9, 0.9, 0.9, 0.9}},
        MarkRad{"En_IngetValt_SomForsta", Ledningstyp::Enledare_Plan, -1, {0.8, 0.7, 0.65, 0.6, 0.6}},
        // Any list index but 0, also nothing selected, is single-core.
        MarkRad{"IngenLedningVald_SomEnledare", Inget_Val, 0, {0.8, 0.7, 0.65, 0.6, 0.6}},
        MarkRad{"Hangspiral_SomEnledare", Ledningstyp::Hangspiral_ALUS, 3, {0.95, 0.9, 0.9, 0.9, 0.9}}),
    Radnamn);

// Counts that are not whole counts of a column, and text in the box.
struct AntalFall {
    const char* namn;
    int ledning;
    int avstand;
    std::string text;
    double faktor;
};

class Korr_Anhopning_Mark_Antal : public testing::TestWithParam<AntalFall> {};
class Korr_Anhopning_Markror_Antal : public testing::TestWithParam<AntalFall> {};

TEST_P(Korr_Anhopning_Mark_Antal, GerFaktorn)
{
    EXPECT_TRUE(ArCell(Mark(GetParam().avstand, GetParam().text), GetParam().faktor));
}

TEST_P(Korr_Anhopning_Markror_Antal, GerFaktorn)
{
    const AntalFall& f = GetParam();
    EXPECT_EQ(Markror(f.ledning, f.avstand, f.text), static_cast<float>(f.faktor));
}

std::string Antalnamn(const testing::TestParamInfo<AntalFall>& info) { return info.param.namn; }

INSTANTIATE_TEST_SUITE_P(
    Fall, Korr_Anhopning_Mark_Antal,
    testing::Values(
        // Below two: not reduced, whatever the spacing.
        AntalFall{"En", Ledningstyp::Flerledare, 0, "1", 1},
        AntalFall{"EnOchEnHalv", Ledningstyp::Flerledare, 0, "1,5", 1},
        AntalFall{"Noll", Ledningstyp::Flerledare, 2, "0", 1},
        AntalFall{"Negativt", Ledningstyp::Flerledare, 4, "-3", 1},
        AntalFall{"Text_LasesSomNoll", Ledningstyp::Flerledare, 0, "abc", 1},
        AntalFall{"TomText", Ledningstyp::Flerledare, 1, "", 1},
        // The rows' own last columns.
        AntalFall{"IngetAvstand_5komma5_SistaKolumnen", Ledningstyp::Flerledare, 0, "5,5", 0.5},
        AntalFall{"Avstand0komma250_4komma5_SistaKolumnen", Ledningstyp::Flerledare, 3, "4,5", 0.7},
        AntalFall{"Avstand0komma500_3komma5_SistaKolumnen", Ledningstyp::Flerledare, 4, "3,5", 0.8},
        // No column of their own: the next whole count at or above them.
        AntalFall{"IngetAvstand_2komma5_SomTre", Ledningstyp::Flerledare, 0, "2,5", 0.65},
        AntalFall{"IngetAvstand_4komma5_SomFem", Ledningstyp::Flerledare, 0, "4.5", 0.55},
        AntalFall{"EnKabeldiameter_2komma01_SomTre", Ledningstyp::Flerledare, 1, "2,01", 0.7},
        AntalFall{"Avstand0komma250_3komma5_SomFyra", Ledningstyp::Flerledare, 3, "3,5", 0.75},
        AntalFall{"Avstand0komma500_2komma5_SomTre", Ledningstyp::Flerledare, 4, "2,5", 0.85}),
    Antalnamn);

INSTANTIATE_TEST_SUITE_P(
    Fall, Korr_Anhopning_Markror_Antal,
    testing::Values(
        AntalFall{"En", Ledningstyp::Flerledare, 0, "1", 1},
        AntalFall{"EnOchEnHalv", Ledningstyp::Enledare_Triangel, 3, "1,5", 1},
        AntalFall{"Noll", Ledningstyp::Flerledare, 2, "0", 1},
        AntalFall{"Text_LasesSomNoll", Ledningstyp::Enledare_Triangel, 0, "abc", 1},
        AntalFall{"Fler_Avstand1komma00_4komma5_SistaKolumnen", Ledningstyp::Flerledare, 3, "4,5", 0.9},
        AntalFall{"Fler_IngetAvstand_2komma5_SomTre", Ledningstyp::Flerledare, 0, "2,5", 0.75},
        AntalFall{"Fler_IngetAvstand_4komma5_SomFem", Ledningstyp::Flerledare, 0, "4,5", 0.65},
        AntalFall{"En_Avstand0komma25_3komma2_SomFyra", Ledningstyp::Enledare_Triangel, 1, "3,2", 0.75},
        AntalFall{"En_Avstand1komma00_3komma5_SomFyra", Ledningstyp::Enledare_Triangel, 3, "3,5", 0.9},
        AntalFall{"Fler_TvaKablar_0komma50", Ledningstyp::Flerledare, 2, "2", 0.95},
        AntalFall{"En_TvaKablar_0komma50", Ledningstyp::Enledare_Triangel, 2, "2", 0.9}),
    Antalnamn);

TEST(Korr_Anhopning_Mark, ForstaValdaAlternativetGaller)
{
    Berakningstillstand t;
    Indata in;
    in.MarkAvst = {false, true, true, false, true};
    in.Markkab = "6";
    Korr_Anhopning_Mark(t, in);
    EXPECT_TRUE(ArCell(t.AFakt_Mark, 0.55));  // "En kabeldiameter", not "0,125 m avstånd"

    in.RorAvst = {false, false, true, true};
    in.Markror = "3";
    in.Ledning = Ledningstyp::Flerledare;
    Korr_Anhopning_Markror(t, in);
    EXPECT_EQ(t.AFakt_Markror, 0.9f);  // "0,50 m avstånd", not "1,00 m avstånd"
}

// Resistivity "1,0" K·m/W with PVC and both ground boxes ticked: 1.45 directly, 1.18 in ducts.
class Markresistivitet : public testing::Test {
protected:
    void SetUp() override
    {
        in.Resistiv = 2;
        in.Mark1 = 1;
        in.Mark2 = 1;
        Temp_Faktor(t, in);
    }
    Berakningstillstand t;
    Indata in;
};

TEST_F(Markresistivitet, VarjeProcedurSatterSinMetodsFaktor)
{
    Korr_Anhopning_Mark(t, in);
    EXPECT_TRUE(ArTabellvarde(t.VFakt_Mark, 1.45f));
    Korr_Anhopning_Markror(t, in);
    EXPECT_TRUE(ArTabellvarde(t.VFakt_Mark, 1.18f));
    Korr_Anhopning_Mark(t, in);
    EXPECT_TRUE(ArTabellvarde(t.VFakt_Mark, 1.45f));
}

TEST_F(Markresistivitet, EjBeraknadKopierasSomHeltalEtt)
{
    // Mineral insulation: Temp_Faktor leaves the resistivity factors at the 16-bit integer 1.
    t.Isoleringstyp = Isoleringstyp::Mineral_70;
    Temp_Faktor(t, in);
    Korr_Anhopning_Markror(t, in);
    EXPECT_TRUE(ArEjBeraknad(t.VFakt_Mark));
    Korr_Anhopning_Mark(t, in);
    EXPECT_TRUE(ArEjBeraknad(t.VFakt_Mark));
}

TEST_F(Markresistivitet, ProcedurernaRorBaraSinaEgnaFaktorer)
{
    t.AFakt_Markror = 0.5f;
    in.Markkab = "3";
    Korr_Anhopning_Mark(t, in);
    EXPECT_EQ(t.AFakt_Markror, 0.5f);
    EXPECT_TRUE(ArTabellvarde(t.VFakt_Direkt, 1.45f));
    EXPECT_TRUE(ArTabellvarde(t.VFakt_Ror, 1.18f));

    t.AFakt_Mark = 0.25;
    in.Markror = "3";
    Korr_Anhopning_Markror(t, in);
    EXPECT_TRUE(ArCell(t.AFakt_Mark, 0.25));
}

}  // namespace
}  // namespace dim
