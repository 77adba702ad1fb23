// Fixed ratings: every standard area of each table's range with its rating, and the edges
// of the ranges and steps.
#include "dimensioning/FastaStromvarden.h"
#include "records/Listindex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace dim {
namespace {

using Tabell = void (*)(double, std::int16_t&);

// One call of a rating table and the rating it must give. The table is held as a function pointer,
// so tables with the same signature share one test body.
struct Fall {
    const char* namn;
    Tabell tabell;
    // A double, because the edges are tried between standard areas, such as 24.5 and 95.9.
    double area;
    // 0 is the expected value for an area outside the table's range.
    int ut;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fall.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Fall& s, std::ostream* os) { *os << s.namn; }

class Fast_Stromvarde : public testing::TestWithParam<Fall> {};

TEST_P(Fast_Stromvarde, GerMarkningen)
{
    const Fall& f = GetParam();
    // No row expects -1, so a table that returns without writing its output fails even where 0 is
    // expected.
    std::int16_t ut = -1;
    f.tabell(f.area, ut);
    EXPECT_EQ(ut, f.ut);
}

// The result becomes part of the test's name, so each namn must be unique within its suite and
// hold only letters, digits and underscores. Area_25 may recur in several suites, since the prefix
// (ALUS, Cu) tells them apart.
std::string Namn(const testing::TestParamInfo<Fall>& i) { return i.param.namn; }

// Both outer limits lie outside the range: 24 and 96 give 0, while 24.5 and 95.9 are rated. Inside
// it a step holds until the next begins, so 49.9 still gives 95 and 50 gives 140.
INSTANTIATE_TEST_SUITE_P(
    ALUS, Fast_Stromvarde,
    testing::Values(Fall{"Under_intervallet_16", Strom_ALUS, 16, 0}, Fall{"Granen_24", Strom_ALUS, 24, 0},
                    Fall{"Strax_over_24", Strom_ALUS, 24.5, 95}, Fall{"Area_25", Strom_ALUS, 25, 95},
                    Fall{"Strax_under_50", Strom_ALUS, 49.9, 95}, Fall{"Area_50", Strom_ALUS, 50, 140},
                    Fall{"Strax_under_95", Strom_ALUS, 94.9, 140}, Fall{"Area_95", Strom_ALUS, 95, 220},
                    Fall{"Strax_under_96", Strom_ALUS, 95.9, 220}, Fall{"Granen_96", Strom_ALUS, 96, 0},
                    Fall{"Over_intervallet_120", Strom_ALUS, 120, 0}),
    Namn);

// The second step begins at 15, not at the standard area 16: 14.9 gives 45, 15 gives 65. Above the
// range the rating drops to 0 instead of staying at the last step, so 300.9 gives 470 and 301
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cu, Fast_Stromvarde,
    testing::Values(Fall{"Area_6", Strom_Cu, 6, 0}, Fall{"Granen_9", Strom_Cu, 9, 0},
                    Fall{"Area_10", Strom_Cu, 10, 45}, Fall{"Strax_under_15", Strom_Cu, 14.9, 45},
                    Fall{"Area_15", Strom_Cu, 15, 65}, Fall{"Area_16", Strom_Cu, 16, 65},
                    Fall{"Area_25", Strom_Cu, 25, 85}, Fall{"Area_35", Strom_Cu, 35, 115},
                    Fall{"Area_50", Strom_Cu, 50, 160}, Fall{"Area_70", Strom_Cu, 70, 185},
                    Fall{"Area_95", Strom_Cu, 95, 245}, Fall{"Area_120", Strom_Cu, 120, 280},
                    Fall{"Area_150", Strom_Cu, 150, 310}, Fall{"Area_185", Strom_Cu, 185, 345},
                    Fall{"Area_240", Strom_Cu, 240, 420}, Fall{"Strax_under_300", Strom_Cu, 299.9, 420},
                    Fall{"Area_300", Strom_Cu, 300, 470}, Fall{"Strax_under_301", Strom_Cu, 300.9, 470},
                    Fall{"Granen_301", Strom_Cu, 301, 0}, Fall{"Area_400", Strom_Cu, 400, 0}),
    Namn);

// 31 and 62 give 0 here, although the AlMg and FeAl tables rate them; this table starts above 98.
INSTANTIATE_TEST_SUITE_P(
    Al, Fast_Stromvarde,
    testing::Values(Fall{"Area_31", Strom_Al, 31, 0}, Fall{"Area_62", Strom_Al, 62, 0},
                    Fall{"Granen_98", Strom_Al, 98, 0}, Fall{"Area_99", Strom_Al, 99, 220},
                    Fall{"Area_157", Strom_Al, 157, 290}, Fall{"Area_234", Strom_Al, 234, 375},
                    Fall{"Area_329", Strom_Al, 329, 450}, Fall{"Area_454", Strom_Al, 454, 540},
                    Fall{"Area_593", Strom_Al, 593, 630}, Fall{"Area_774", Strom_Al, 774, 730},
                    Fall{"Strax_under_910", Strom_Al, 909.9, 730}, Fall{"Area_910", Strom_Al, 910, 795},
                    Fall{"Granen_911", Strom_Al, 911, 0}),
    Namn);

INSTANTIATE_TEST_SUITE_P(
    AlMg, Fast_Stromvarde,
    testing::Values(Fall{"Granen_30", Strom_AlMg, 30, 0}, Fall{"Area_31", Strom_AlMg, 31, 105},
                    Fall{"Area_62", Strom_AlMg, 62, 155}, Fall{"Area_99", Strom_AlMg, 99, 210},
                    Fall{"Area_157", Strom_AlMg, 157, 275}, Fall{"Area_234", Strom_AlMg, 234, 355},
                    Fall{"Area_329", Strom_AlMg, 329, 425}, Fall{"Area_454", Strom_AlMg, 454, 510},
                    Fall{"Area_593", Strom_AlMg, 593, 595}, Fall{"Area_774", Strom_AlMg, 774, 690},
                    Fall{"Area_910", Strom_AlMg, 910, 755}, Fall{"Granen_911", Strom_AlMg, 911, 0}),
    Namn);

// The range goes on past 910, where Al and AlMg end: 755 holds up to 1178.9, and 890 applies from
// 1179 to just below 1180. From 454 to 910 the ratings equal those of AlMg, so only the other
// areas can reveal that the two tables were swapped.
INSTANTIATE_TEST_SUITE_P(
    FeAl, Fast_Stromvarde,
    testing::Values(Fall{"Granen_30", Strom_FeAl, 30, 0}, Fall{"Area_31", Strom_FeAl, 31, 100},
                    Fall{"Area_62", Strom_FeAl, 62, 150}, Fall{"Area_99", Strom_FeAl, 99, 195},
                    Fall{"Area_157", Strom_FeAl, 157, 270}, Fall{"Area_234", Strom_FeAl, 234, 340},
                    Fall{"Area_329", Strom_FeAl, 329, 420}, Fall{"Area_454", Strom_FeAl, 454, 510},
                    Fall{"Area_593", Strom_FeAl, 593, 595}, Fall{"Area_774", Strom_FeAl, 774, 690},
                    Fall{"Area_910", Strom_FeAl, 910, 755}, Fall{"Strax_under_1179", Strom_FeAl, 1178.9, 755},
                    Fall{"Area_1179", Strom_FeAl, 1179, 890}, Fall{"Area_1179_5", Strom_FeAl, 1179.5, 890},
                    Fall{"Granen_1180", Strom_FeAl, 1180, 0}),
    Namn);

// Directly in ground, by area: copper and aluminium, each in PVC and PEX.
struct Markrad {
    double area;
    // Expected ratings for the four distinct rows; the remaining materials and insulations are
    // compared with these same numbers.
    int cu_pvc, cu_pex, al_pvc, al_pex;
};

void PrintTo(const Markrad& s, std::ostream* os) { *os << s.area << " mm²"; }

class Strom_Mark_Area : public testing::TestWithParam<Markrad> {};

// Strom_Mark takes its output first and needs material and insulation, so it does not fit Tabell.
// Taking int here lets loop variables be passed without a cast at each call.
int Mark(double area, int material, int isolering)
{
    // As in the test above, -1 exposes a call that writes nothing.
    std::int16_t ut = -1;
    Strom_Mark(ut, area, static_cast<std::int16_t>(material), static_cast<std::int16_t>(isolering));
    return ut;
}

// Copper has a row of its own and every material after it in the list is aluminium; PVC
// has a row of its own and every insulation after it takes the PEX row.
TEST_P(Strom_Mark_Area, GerRadensVarde)
{
    using namespace Isoleringstyp;
    const Markrad& m = GetParam();
    EXPECT_EQ(Mark(m.area, Ledarmaterial::Cu_Cu, PVC), m.cu_pvc);
    EXPECT_EQ(Mark(m.area, Ledarmaterial::Cu_Cu, PEX_EPR), m.cu_pex);
    EXPECT_EQ(Mark(m.area, Ledarmaterial::Cu_Cu, Mineral_70), m.cu_pex);
    EXPECT_EQ(Mark(m.area, Ledarmaterial::Cu_Cu, Mineral_105), m.cu_pex);
    // Relies on the material codes from Al_Cu to FeAl being consecutive.
    for (int material = Ledarmaterial::Al_Cu; material <= Ledarmaterial::FeAl; ++material) {
        EXPECT_EQ(Mark(m.area, material, PVC), m.al_pvc) << "material " << material;
        EXPECT_EQ(Mark(m.area, material, PEX_EPR), m.al_pex) << "material " << material;
        EXPECT_EQ(Mark(m.area, material, Mineral_70), m.al_pex) << "material " << material;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Standardareor, Strom_Mark_Area,
    testing::Values(Markrad{1.5, 20, 23, 19, 23}, Markrad{2.5, 26, 30, 19, 23}, Markrad{4, 34, 39, 25, 30},
                    Markrad{6, 42, 48, 31, 38}, Markrad{10, 55, 63, 42, 49}, Markrad{16, 71, 82, 53, 64},
                    Markrad{25, 91, 105, 71, 82}, Markrad{35, 109, 126, 85, 98},
                    Markrad{50, 129, 149, 100, 116}, Markrad{70, 158, 182, 123, 142},
                    Markrad{95, 190, 220, 147, 170}, Markrad{120, 216, 250, 168, 194},
                    Markrad{150, 243, 281, 188, 217}, Markrad{185, 276, 319, 214, 247},
                    Markrad{240, 321, 371, 247, 286}, Markrad{300, 366, 424, 282, 326},
                    Markrad{400, 366, 424, 282, 326}, Markrad{630, 366, 424, 282, 326},
                    // step edges just below a standard area
                    Markrad{2.4, 20, 23, 19, 23}, Markrad{2.49, 20, 23, 19, 23}, Markrad{3.99, 26, 30, 19, 23},
                    Markrad{299.9, 321, 371, 247, 286}),
    [](const testing::TestParamInfo<Markrad>& i) {
        // Built from whole hundredths: std::to_string of a double follows the C locale.
        const long h = std::lround(i.param.area * 100);
        // A test name may not contain a decimal point, so an underscore replaces it. 2.49 gives h
        // = 249 and Area_2_49; 2.4 gives 240 and Area_2_4, without the trailing zero; 70 gives
        // Area_70.
        std::string s = "Area_" + std::to_string(h / 100);
        if (h % 100 != 0) s += "_" + std::to_string(h % 100 / 10) + (h % 10 != 0 ? std::to_string(h % 10) : "");
        return s;
    });

// Below the table's first area every row gives no rating; the first step would otherwise
// rate a thinner conductor as 1,5 mm².
TEST(Strom_Mark, UnderMinstaArean)
{
    // NaN compares false with everything, so a lower limit tested only as "area < 1.5" would let
    // it through. 1.4999999 shows that the area is not rounded up to 1.5 first.
    for (double area : {1.49, 1.4999999, 1.0, 1e-300, 0.0, -1.0, -100.0, std::nan("")})
        for (int material : {Ledarmaterial::Cu_Cu, Ledarmaterial::Al_Cu})
            for (int isol : {Isoleringstyp::PVC, Isoleringstyp::PEX_EPR})
                EXPECT_EQ(Mark(area, material, isol), 0) << area << " mm², material " << material << ", isolering " << isol;
}

TEST(Strom_Mark, IngetValtMaterialEllerIsoleringGerIngenRad)
{
    // With both selections made, 25 mm² is rated 91, so the 0 in these two calls comes from the
    // absent selection and not from the area.
    EXPECT_EQ(Mark(25, Inget_Val, Isoleringstyp::PVC), 0);
    EXPECT_EQ(Mark(25, Ledarmaterial::Cu_Cu, Inget_Val), 0);
}

}  // namespace
}  // namespace dim
