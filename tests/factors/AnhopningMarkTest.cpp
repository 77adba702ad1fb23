/*
 * Checks the correction factors for grouped cables in the ground, laid directly or in ducts,
 * against tables written out here. Two helpers build a fresh state and input, run one procedure
 * and hand back the factor it wrote, so the table cases share no state with each other. The
 * parameterised suites go through the columns first, then fractions, text and low counts; a count
 * between two columns is expected to read the next one up. The fixture at the end instead runs
 * Temp_Faktor and then both procedures on one state, because there the point is which stored
 * resistivity factor is copied and what must stay untouched.
 */
#include "factors/AnhopningMark.h"

#include "factors/TempFaktor.h"
#include "records/Kabelfall.h"
#include "records/Listindex.h"
#include "tests/factors/Faktorhjalp.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace dim {
namespace {

// Runs the direct procedure on a new state. Only the spacing index and the count text are set, so
// the other input fields keep their starting values.
Varde Mark(int avstand, const std::string& markkab)
{
    Berakningstillstand t;
    // Filled beforehand so that a path through the procedure that writes nothing hands back this
    // old value and not a fresh default.
    t.AFakt_Mark = Gammalt_Varde();
    Kabelfall in;
    in.MarkAvst = avstand;
    in.Markkab = markkab;
    Korr_Anhopning_Mark(t, in);
    return t.AFakt_Mark;
}

float Markror(int ledning, int avstand, const std::string& markror)
{
    Berakningstillstand t;
    // 0.123 occurs in no duct table, so a call that leaves the field unwritten cannot match an
    // expected factor.
    t.AFakt_Markror = 0.123f;
    Kabelfall in;
    in.Ledning = ledning;
    in.RorAvst = avstand;
    in.Markror = markror;
    Korr_Anhopning_Markror(t, in);
    return t.AFakt_Markror;
}

// The columns of the direct table (counts 2 to 9, 12, 16, 20) and of the duct tables
// (every count from 2 to 20), as the 2009 tables give them.
constexpr int Direkt_Kolumner[11] = {2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 20};

struct DirektRad {
    const char* namn;
    int avstand;
    // Runs parallel to Direkt_Kolumner: faktor[8] belongs to 12 cables, not to 10. A row written
    // with too few numbers still compiles, and the missing ones become 0.
    std::array<double, 11> faktor;
};

struct RorRad {
    const char* namn;
    int ledning;
    int avstand;
    // The index is the count minus 2, so 7 cables read faktor[5] and 20 cables read faktor[18].
    std::array<double, 19> faktor;  // n = 2 .. 20
};

// The two fixtures hold no state; they only tie a row type to its tests. The rows differ in shape,
// 11 factors without a cable type against 19 with one, so they cannot share a fixture.
class Korr_Anhopning_Mark_Rad : public testing::TestWithParam<DirektRad> {};
class Korr_Anhopning_Markror_Rad : public testing::TestWithParam<RorRad> {};

TEST_P(Korr_Anhopning_Mark_Rad, VarjeKolumn)
{
    const DirektRad& r = GetParam();
    for (int k = 0; k < 11; ++k) {
        const int n = Direkt_Kolumner[k];
        EXPECT_TRUE(ArCell(Mark(r.avstand, std::to_string(n)), r.faktor[k])) << "n = " << n;
    }
}

TEST_P(Korr_Anhopning_Mark_Rad, MellanOchEfterKolumnerna)
{
    const DirektRad& r = GetParam();
    // Finds a factor by its count and not by its position, so the cases below can name the column
    // they expect.
    const auto kolumn = [&](int n) {
        for (int k = 0; k < 11; ++k)
            if (Direkt_Kolumner[k] == n) return r.faktor[k];
        // A count without a column gives -1, which equals no factor, so a mistyped case fails and
        // does not pass by chance.
        return -1.0;
    };
    // Between two columns, and as a fraction, a count takes the next column up; beyond 20
    // the last column.
    const std::pair<const char*, int> fall[] = {{"10", 12}, {"11", 12}, {"13", 16}, {"17", 20}, {"25", 20},
                                                {"1000", 20}, {"6,5", 7}, {"5,5", 6}, {"9,01", 12}};
    // "9,01" shows that a hundredth above 9 is enough to move on to 12. "6,5" must give 7, where
    // rounding halves to even would give 6; "5,5" gives 6 under either rule and cannot tell them
    // apart.
    for (const auto& [text, som] : fall)
        EXPECT_TRUE(ArCell(Mark(r.avstand, text), kolumn(som))) << "n = " << text << " reads the column " << som;
}

TEST_P(Korr_Anhopning_Markror_Rad, VarjeKolumn)
{
    const RorRad& r = GetParam();
    const auto ror = [&](const std::string& n) { return Markror(r.ledning, r.avstand, n); };
    // The comparison is exact, so the double from the table is first narrowed to float: 0.85 as a
    // double does not equal 0.85f.
    for (int n = 2; n <= 20; ++n)
        EXPECT_EQ(ror(std::to_string(n)), static_cast<float>(r.faktor[n - 2])) << "n = " << n;
    EXPECT_EQ(ror("25"), static_cast<float>(r.faktor[18])) << "beyond 20: the last column";
    // This count fits no integer type, yet it must still end in the last column. The exponent has
    // to be read too, since a plain 1 would give the factor 1.
    EXPECT_EQ(ror("1e300"), static_cast<float>(r.faktor[18]));
    EXPECT_EQ(ror("6,5"), static_cast<float>(r.faktor[7 - 2]));
    EXPECT_EQ(ror("5,5"), static_cast<float>(r.faktor[6 - 2]));
}

// Names a case after its namn field, for whichever row type has one. GoogleTest needs the names to
// be unique within a suite and free of spaces and punctuation, so a decimal is spelled 0komma125.
template <class T>
std::string Radnamn(const testing::TestParamInfo<T>& info)
{
    return info.param.namn;
}

// The row for -1 repeats the numbers of index 0. In the row for index 1 the counts 5 and 6 share
// 0.55, so a slip between those two columns shows only in rows such as index 0, where they are
// 0.55 and 0.5.
INSTANTIATE_TEST_SUITE_P(
    Tabell, Korr_Anhopning_Mark_Rad,
    testing::Values(
        DirektRad{"IngetAvstand", 0, {0.75, 0.65, 0.6, 0.55, 0.5, 0.45, 0.43, 0.41, 0.36, 0.32, 0.29}},
        DirektRad{"EnKabeldiameter", 1, {0.8, 0.7, 0.6, 0.55, 0.55, 0.51, 0.48, 0.46, 0.42, 0.38, 0.35}},
        DirektRad{"Avstand0komma125", 2, {0.85, 0.75, 0.7, 0.65, 0.6, 0.59, 0.57, 0.55, 0.51, 0.47, 0.44}},
        DirektRad{"Avstand0komma250", 3, {0.9, 0.8, 0.75, 0.7, 0.7, 0.67, 0.65, 0.63, 0.59, 0.56, 0.53}},
        DirektRad{"Avstand0komma500", 4, {0.9, 0.85, 0.8, 0.8, 0.8, 0.76, 0.75, 0.74, 0.71, 0.68, 0.66}},
        DirektRad{"IngetValt_SomForsta", -1, {0.75, 0.65, 0.6, 0.55, 0.5, 0.45, 0.43, 0.41, 0.36, 0.32, 0.29}}),
    Radnamn<DirektRad>);

// The duct tables are named arrays because the first one for each cable kind serves several rows,
// index 0 and -1 among them. In this one 10 cables read entry 8, which is 0.49.
constexpr std::array<double, 19> Fler0 = {0.85, 0.75, 0.7, 0.65, 0.6, 0.57, 0.54, 0.52, 0.49, 0.47,
                                          0.45, 0.44, 0.42, 0.41, 0.39, 0.38, 0.37, 0.35, 0.34};
constexpr std::array<double, 19> Fler1 = {0.9, 0.85, 0.8, 0.8, 0.8, 0.76, 0.74, 0.73, 0.72, 0.7,
                                          0.69, 0.68, 0.68, 0.67, 0.66, 0.65, 0.65, 0.64, 0.63};
constexpr std::array<double, 19> Fler2 = {0.95, 0.9, 0.85, 0.85, 0.8, 0.8, 0.78, 0.77, 0.76, 0.75,
                                          0.74, 0.73, 0.72, 0.72, 0.71, 0.7, 0.7, 0.69, 0.68};
constexpr std::array<double, 19> Fler3 = {0.95, 0.95, 0.9, 0.9, 0.9, 0.88, 0.88, 0.87, 0.86, 0.86,
                                          0.85, 0.85, 0.84, 0.84, 0.83, 0.83, 0.83, 0.82, 0.82};
constexpr std::array<double, 19> En0 = {0.8, 0.7, 0.65, 0.6, 0.6, 0.53, 0.5, 0.47, 0.45, 0.43,
                                        0.41, 0.39, 0.37, 0.35, 0.34, 0.33, 0.31, 0.3, 0.29};
constexpr std::array<double, 19> En1 = {0.9, 0.8, 0.75, 0.7, 0.7, 0.66, 0.63, 0.61, 0.59, 0.57,
                                        0.56, 0.54, 0.53, 0.52, 0.51, 0.5, 0.49, 0.48, 0.47};
// Holds the same numbers as Fler1, though for spacing index 2 and not 1. Mixing up these two
// arrays would therefore not show in any result.
constexpr std::array<double, 19> En2 = {0.9, 0.85, 0.8, 0.8, 0.8, 0.76, 0.74, 0.73, 0.72, 0.7,
                                        0.69, 0.68, 0.68, 0.67, 0.66, 0.65, 0.65, 0.64, 0.63};
constexpr std::array<double, 19> En3 = {0.95, 0.9, 0.9, 0.9, 0.9, 0.87, 0.87, 0.86, 0.85, 0.85,
                                        0.84, 0.84, 0.83, 0.83, 0.83, 0.82, 0.82, 0.82, 0.81};

// The single-core rows switch between Enledare_Triangel and Enledare_Plan, so both types are seen
// to reach the En tables. Hangspiral at index 3 is told from multi-core by counts such as 3, where
// En3 has 0.9 and Fler3 has 0.95.
INSTANTIATE_TEST_SUITE_P(
    Tabell, Korr_Anhopning_Markror_Rad,
    testing::Values(
        RorRad{"Fler_IngetAvstand", Ledningstyp::Flerledare, 0, Fler0}, RorRad{"Fler_Avstand0komma25", Ledningstyp::Flerledare, 1, Fler1},
        RorRad{"Fler_Avstand0komma50", Ledningstyp::Flerledare, 2, Fler2}, RorRad{"Fler_Avstand1komma00", Ledningstyp::Flerledare, 3, Fler3},
        RorRad{"Fler_IngetValt_SomForsta", Ledningstyp::Flerledare, -1, Fler0}, RorRad{"En_IngetAvstand", Ledningstyp::Enledare_Triangel, 0, En0},
        RorRad{"En_Avstand0komma25", Ledningstyp::Enledare_Plan, 1, En1}, RorRad{"En_Avstand0komma50", Ledningstyp::Enledare_Triangel, 2, En2},
        RorRad{"En_Avstand1komma00", Ledningstyp::Enledare_Triangel, 3, En3}, RorRad{"En_IngetValt_SomForsta", Ledningstyp::Enledare_Plan, -1, En0},
        // Any list index but 0, also nothing selected, is single-core.
        RorRad{"IngenLedningVald_SomEnledare", Inget_Val, 0, En0}, RorRad{"Hangspiral_SomEnledare", Ledningstyp::Hangspiral_ALUS, 3, En3}),
    Radnamn<RorRad>);

// Counts that are not whole counts of a column, and text in the box.
struct AntalFall {
    const char* namn;
    // Only the duct test reads this. The direct procedure's helper takes no cable type, so its
    // cases carry Flerledare merely to fill the field.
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


// Rounding up starts at two: "1,5" gives 1, not the 0.75 of the column for 2. Above that, "2,5" at
// index 0 becomes 3 and reads the second factor, 0.65. A decimal point works like a comma, as
// "4.5" shows.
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
        // A fraction reads the next column up.
        AntalFall{"IngetAvstand_5komma5_SomSex", Ledningstyp::Flerledare, 0, "5,5", 0.5},
        AntalFall{"Avstand0komma250_4komma5_SomFem", Ledningstyp::Flerledare, 3, "4,5", 0.7},
        AntalFall{"Avstand0komma500_3komma5_SomFyra", Ledningstyp::Flerledare, 4, "3,5", 0.8},
        // No column of their own: the next whole count at or above them.
        AntalFall{"IngetAvstand_2komma5_SomTre", Ledningstyp::Flerledare, 0, "2,5", 0.65},
        AntalFall{"IngetAvstand_4komma5_SomFem", Ledningstyp::Flerledare, 0, "4.5", 0.55},
        AntalFall{"EnKabeldiameter_2komma01_SomTre", Ledningstyp::Flerledare, 1, "2,01", 0.7},
        AntalFall{"Avstand0komma250_3komma5_SomFyra", Ledningstyp::Flerledare, 3, "3,5", 0.75},
        AntalFall{"Avstand0komma500_2komma5_SomTre", Ledningstyp::Flerledare, 4, "2,5", 0.85}),
    Radnamn<AntalFall>);

// "3,2" with single-core at index 1 goes up to 4 and reads En1[2], 0.75. The last two cases share
// count and spacing and differ only in cable type, 0.95 against 0.9, so they show that the type
// picks the table.
INSTANTIATE_TEST_SUITE_P(
    Fall, Korr_Anhopning_Markror_Antal,
    testing::Values(
        AntalFall{"En", Ledningstyp::Flerledare, 0, "1", 1},
        AntalFall{"EnOchEnHalv", Ledningstyp::Enledare_Triangel, 3, "1,5", 1},
        AntalFall{"Noll", Ledningstyp::Flerledare, 2, "0", 1},
        AntalFall{"Text_LasesSomNoll", Ledningstyp::Enledare_Triangel, 0, "abc", 1},
        AntalFall{"Fler_Avstand1komma00_4komma5_SomFem", Ledningstyp::Flerledare, 3, "4,5", 0.9},
        AntalFall{"Fler_IngetAvstand_2komma5_SomTre", Ledningstyp::Flerledare, 0, "2,5", 0.75},
        AntalFall{"Fler_IngetAvstand_4komma5_SomFem", Ledningstyp::Flerledare, 0, "4,5", 0.65},
        AntalFall{"En_Avstand0komma25_3komma2_SomFyra", Ledningstyp::Enledare_Triangel, 1, "3,2", 0.75},
        AntalFall{"En_Avstand1komma00_3komma5_SomFyra", Ledningstyp::Enledare_Triangel, 3, "3,5", 0.9},
        AntalFall{"Fler_TvaKablar_0komma50", Ledningstyp::Flerledare, 2, "2", 0.95},
        AntalFall{"En_TvaKablar_0komma50", Ledningstyp::Enledare_Triangel, 2, "2", 0.9}),
    Radnamn<AntalFall>);

// A spacing group with no option selected, or an index past its options, takes the first
// row, as a group without a selection shows its first option.
TEST(Korr_Anhopning_Mark, UtanGiltigtAvstandGallerForstaRaden)
{
    // The direct table has rows 0 to 4, so 5 is the first index past it. Six cables are a telling
    // count, since the other rows give 0.55, 0.6, 0.7 and 0.8.
    for (int avstand : {-1, 5, 99}) EXPECT_TRUE(ArCell(Mark(avstand, "6"), 0.5)) << avstand;  // "Inget avstånd"
    // With four duct rows, 4 is already out of range here, though it is valid for the direct
    // table. For three cables only Fler0 among the multi-core tables gives 0.75.
    for (int avstand : {-1, 4, 99}) EXPECT_EQ(Markror(Ledningstyp::Flerledare, avstand, "3"), 0.75f) << avstand;
}

// Resistivity "1,0" K·m/W with PVC and both ground boxes ticked: 1.45 directly, 1.18 in ducts.
class Markresistivitet : public testing::Test {
protected:
    void SetUp() override
    {
        in.Resistiv = 2;
        in.Mark1 = 1;
        in.Mark2 = 1;
        // Has to run before the procedures under test: it works out VFakt_Direkt and VFakt_Ror,
        // the two factors they choose between.
        Temp_Faktor(t, in);
    }
    Berakningstillstand t;
    Kabelfall in;
};

// VFakt_Mark is one field shared by both ways of laying, so the latest call decides its value.
// Going back to the direct procedure shows that the duct call replaced only this copy and not the
// stored direct factor.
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
    // SetUp has already stored factors for the earlier insulation type, so they must be worked out
    // again after the change.
    Temp_Faktor(t, in);
    Korr_Anhopning_Markror(t, in);
    // The copy has to keep the type along with the value: an integer 1 marks a factor that was not
    // calculated, unlike a calculated one that happens to be 1.
    EXPECT_TRUE(ArEjBeraknad(t.VFakt_Mark));
    Korr_Anhopning_Mark(t, in);
    EXPECT_TRUE(ArEjBeraknad(t.VFakt_Mark));
}

TEST_F(Markresistivitet, ProcedurernaRorBaraSinaEgnaFaktorer)
{
    // A mark that the direct call must leave alone. 0.5 is exact in float, so plain equality is
    // enough.
    t.AFakt_Markror = 0.5f;
    in.Markkab = "3";
    Korr_Anhopning_Mark(t, in);
    EXPECT_EQ(t.AFakt_Markror, 0.5f);
    EXPECT_TRUE(ArTabellvarde(t.VFakt_Direkt, 1.45f));
    EXPECT_TRUE(ArTabellvarde(t.VFakt_Ror, 1.18f));

    // The same check the other way round. 0.25 is in no direct table, so a direct factor written
    // here by the duct procedure would show.
    t.AFakt_Mark = 0.25;
    in.Markror = "3";
    Korr_Anhopning_Markror(t, in);
    EXPECT_TRUE(ArCell(t.AFakt_Mark, 0.25));
}

}  // namespace
}  // namespace dim
