/*
 * Pins the coefficient tables Koeff_A to Koeff_G and the current formulas that use them. A table
 * row becomes a cable state through Kabel, the row's procedure looks up two coefficient pairs from
 * it, and the pairs are compared exactly with the row. The Referensstrom tests go one step
 * further: Strom1 and Strom2 run the same lookup, narrow the result to 32-bit floats and hand it
 * to Stromvarde1 (x·S^y) or Stromvarde2 (x1·S^y1 − x2·S^y2). A combination without a set comes
 * back as four zeros, which the formulas turn into a current of 0. No state is shared between
 * tests.
 */
#include "factors/Koefficienter.h"

#include "records/Listindex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace dim {
namespace {

using Koeffproc = Koefficientsats (*)(const Berakningstillstand&);

using namespace Isoleringstyp;
using namespace Ledarmaterial;
using namespace Ledningstyp;

// One table row: the lookup to call, the cable to call it with and the four figures expected back.
// Rows are filled by position, so the member order here must match the rows below.
struct KoeffFall {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores; 16.5 is therefore written 16komma5.
    const char* namn;
    // The procedure is part of the row, which lets a single test body serve all seven tables.
    Koeffproc proc;
    // Three neighbours of the same integer type: two swapped constants in a row still compile and
    // simply look up another cable.
    std::int16_t isol, material, typ;
    double area;
    // Two kinds of zero occur: 0 in x2 and y2 alone means a set with a single term, while 0 in all
    // four means that the combination has no set.
    double x1, y1, x2, y2;
};

// Builds a state with just the four inputs that the rows vary; the rest keep the values of a new
// Berakningstillstand. The area is given as a double and read back as a 32-bit float by the
// current helpers.
Berakningstillstand Kabel(std::int16_t isol, std::int16_t material, std::int16_t typ, double area)
{
    Berakningstillstand t;
    t.Isoleringstyp = isol;
    t.Ledarmaterial = material;
    t.Ledningstyp = typ;
    t.Kabelarea = area;
    return t;
}

// Empty on purpose: the fixture only ties the row type to the parameterised test, and each row
// gets a fixture object of its own.
class Koefficienttabell : public testing::TestWithParam<KoeffFall> {};

// The comparison is exact, since a lookup computes nothing and must return the written figure. A
// figure that had passed through a float would fail: 0.605f widened to double is not 0.605. The
// expectations do not stop the test, so one run shows every wrong coefficient of a row.
TEST_P(Koefficienttabell, GerTabellensSats)
{
    const KoeffFall& f = GetParam();
    const Koefficientsats s = f.proc(Kabel(f.isol, f.material, f.typ, f.area));
    EXPECT_EQ(s.x1, f.x1) << "x1";
    EXPECT_EQ(s.y1, f.y1) << "y1";
    EXPECT_EQ(s.x2, f.x2) << "x2";
    EXPECT_EQ(s.y2, f.y2) << "y2";
}

// Replaces GoogleTest's running numbers with the row's own name. Names must be unique within one
// instantiation, but may recur in another, as CuPVC does for Koeff_B and Koeff_D, because the
// instantiation prefix keeps them apart.
std::string Fallnamn(const testing::TestParamInfo<KoeffFall>& info) { return info.param.namn; }

// In these rows the first pair depends on insulation and on copper or not, while the second also
// depends on area. For copper PVC, 120 mm² gives 10.1 and 0.592 and 121 mm² gives 9.462 and 0.605,
// with 10.4 and 0.605 first in both. The second pair is a curve of its own here, not a term to
// subtract. The prefix Koeff_A is only pasted into test names and does not clash with the
// function.
INSTANTIATE_TEST_SUITE_P(
    Koeff_A, Koefficienttabell,
    testing::Values(
        KoeffFall{"CuPVC_S120_UnderBrytning", Koeff_A, PVC, Cu_Cu, Flerledare, 120, 10.4, 0.605, 10.1, 0.592},
        KoeffFall{"CuPVC_S121_VidBrytning", Koeff_A, PVC, Cu_Cu, Flerledare, 121, 10.4, 0.605, 9.462, 0.605},
        KoeffFall{"CuPVC_S150", Koeff_A, PVC, Cu_Cu, Flerledare, 150, 10.4, 0.605, 9.462, 0.605},
        KoeffFall{"CuPEX_S50", Koeff_A, PEX_EPR, Cu_Cu, Flerledare, 50, 13.34, 0.611, 12.95, 0.598},
        KoeffFall{"CuPEX_S150", Koeff_A, PEX_EPR, Cu_Cu, Flerledare, 150, 13.34, 0.611, 12.12, 0.611},
        KoeffFall{"AlAlPVC_S50", Koeff_A, PVC, Al_Al, Flerledare, 50, 7.94, 0.612, 7.712, 0.5984},
        KoeffFall{"AlCuPVC_S150", Koeff_A, PVC, Al_Cu, Flerledare, 150, 7.94, 0.612, 7.225, 0.612},
        KoeffFall{"FeAlPEX_S50", Koeff_A, PEX_EPR, FeAl, Flerledare, 50, 10.9, 0.605, 10.58, 0.592},
        KoeffFall{"AlMgPEX_S240", Koeff_A, PEX_EPR, AlMg, Flerledare, 240, 10.9, 0.605, 9.92, 0.605},
        KoeffFall{"Mineral70_Ingen", Koeff_A, Mineral_70, Cu_Cu, Flerledare, 50, 0, 0, 0, 0},
        KoeffFall{"Oisolerad_Ingen", Koeff_A, Oisolerad, Cu_Cu, Flerledare, 50, 0, 0, 0, 0},
        KoeffFall{"NegativtMaterial_Ingen", Koeff_A, PVC, Inget_Val, Flerledare, 50, 0, 0, 0, 0}),
    Fallnamn);

// Both pairs are filled here as well, but the rows take one area per combination and so pin no
// area limit. Al/Al and Al/Cu stand for the non-copper side.
INSTANTIATE_TEST_SUITE_P(
    Koeff_B, Koefficienttabell,
    testing::Values(
        KoeffFall{"CuPVC", Koeff_B, PVC, Cu_Cu, Flerledare, 25, 11.84, 0.628, 11.65, 0.6005},
        KoeffFall{"CuPEX", Koeff_B, PEX_EPR, Cu_Cu, Flerledare, 300, 15.62, 0.6252, 15.17, 0.6},
        KoeffFall{"AlPVC", Koeff_B, PVC, Al_Al, Enledare_Triangel, 25, 9.265, 0.627, 9.03, 0.601},
        KoeffFall{"AlPEX", Koeff_B, PEX_EPR, Al_Cu, Enledare_Plan, 1.5, 12.3, 0.63, 11.95, 0.605},
        KoeffFall{"Mineral105_Ingen", Koeff_B, Mineral_105, Cu_Cu, Flerledare, 25, 0, 0, 0, 0},
        KoeffFall{"NegativtMaterial_Ingen", Koeff_B, PEX_EPR, Inget_Val, Flerledare, 25, 0, 0, 0, 0}),
    Fallnamn);

// From here on the second pair is 0 unless a table has a correction term. Copper PVC changes set
// above 16.5 and no later than 17 mm²: 16.5 still gives 13.5 and 0.625, 17 gives 12.4 and 0.635.
// The mineral sets leave a gap instead: 4 and 6 mm² have figures, 5 has none. Multi-core and
// trefoil share a mineral set, and flat single-core has another.
INSTANTIATE_TEST_SUITE_P(
    Koeff_C, Koefficienttabell,
    testing::Values(
        KoeffFall{"PVC_Cu_S16", Koeff_C, PVC, Cu_Cu, Flerledare, 16, 13.5, 0.625, 0, 0},
        KoeffFall{"PVC_Cu_S16komma5", Koeff_C, PVC, Cu_Cu, Flerledare, 16.5, 13.5, 0.625, 0, 0},
        KoeffFall{"PVC_Cu_S17", Koeff_C, PVC, Cu_Cu, Flerledare, 17, 12.4, 0.635, 0, 0},
        KoeffFall{"PVC_Cu_S25", Koeff_C, PVC, Cu_Cu, Flerledare, 25, 12.4, 0.635, 0, 0},
        KoeffFall{"PVC_Al_S10", Koeff_C, PVC, Al_Al, Flerledare, 10, 10.5, 0.625, 0, 0},
        KoeffFall{"PVC_Al_S35", Koeff_C, PVC, Al_Al, Flerledare, 35, 9.536, 0.6324, 0, 0},
        KoeffFall{"PEX_Cu_S4", Koeff_C, PEX_EPR, Cu_Cu, Enledare_Triangel, 4, 17, 0.623, 0, 0},
        KoeffFall{"PEX_Cu_S50", Koeff_C, PEX_EPR, Cu_Cu, Enledare_Triangel, 50, 15.4, 0.635, 0, 0},
        KoeffFall{"PEX_Al_S16", Koeff_C, PEX_EPR, Al_Cu, Enledare_Plan, 16, 13.5, 0.625, 0, 0},
        KoeffFall{"PEX_Al_S17", Koeff_C, PEX_EPR, Al_Cu, Enledare_Plan, 17, 11.5, 0.639, 0, 0},
        KoeffFall{"Min70_S4_Flerledare", Koeff_C, Mineral_70, Cu_Cu, Flerledare, 4, 14.9, 0.612, 0, 0},
        KoeffFall{"Min70_S4_Triangel", Koeff_C, Mineral_70, Cu_Cu, Enledare_Triangel, 4, 14.9, 0.612, 0, 0},
        KoeffFall{"Min70_S4_Plan", Koeff_C, Mineral_70, Cu_Cu, Enledare_Plan, 4, 16.8, 0.59, 0, 0},
        KoeffFall{"Min70_S6_Triangel", Koeff_C, Mineral_70, Cu_Cu, Enledare_Triangel, 6, 16.24, 0.5995, 0, 0},
        KoeffFall{"Min70_S6_Plan", Koeff_C, Mineral_70, Cu_Cu, Enledare_Plan, 6, 18, 0.59, 0, 0},
        KoeffFall{"Min70_S5_Ingen", Koeff_C, Mineral_70, Cu_Cu, Flerledare, 5, 0, 0, 0, 0},
        KoeffFall{"Min105_S4_Flerledare", Koeff_C, Mineral_105, Cu_Cu, Flerledare, 4, 19, 0.6, 0, 0},
        KoeffFall{"Min105_S4_Plan", Koeff_C, Mineral_105, Al_Al, Enledare_Plan, 4, 21.2, 0.58, 0, 0},
        KoeffFall{"Min105_S6_Flerledare", Koeff_C, Mineral_105, Cu_Cu, Flerledare, 6, 20.3, 0.6, 0, 0},
        KoeffFall{"Min105_S6_Plan", Koeff_C, Mineral_105, Cu_Cu, Enledare_Plan, 6, 23.88, 0.5794, 0, 0},
        KoeffFall{"Min105_S5_Plan_Ingen", Koeff_C, Mineral_105, Cu_Cu, Enledare_Plan, 5, 0, 0, 0, 0},
        // The mineral rows name the multi-core and single-core cable types only.
        KoeffFall{"Min70_Hangspiral_Ingen", Koeff_C, Mineral_70, Cu_Cu, Hangspiral_ALUS, 6, 0, 0, 0, 0},
        // The mineral rows do not depend on the material.
        KoeffFall{"Min70_NegativtMaterial", Koeff_C, Mineral_70, Inget_Val, Flerledare, 6, 16.24, 0.5995, 0, 0},
        KoeffFall{"PVC_NegativtMaterial_Ingen", Koeff_C, PVC, Inget_Val, Flerledare, 6, 0, 0, 0, 0},
        KoeffFall{"Oisolerad_Ingen", Koeff_C, Oisolerad, Cu_Cu, Flerledare, 6, 0, 0, 0, 0}),
    Fallnamn);

// Four one-term sets, chosen by insulation and by copper or not; mineral insulation has none. The
// trefoil AlMg row shows that the lookup is not limited to multi-core cable.
INSTANTIATE_TEST_SUITE_P(
    Koeff_D, Koefficienttabell,
    testing::Values(
        KoeffFall{"CuPVC", Koeff_D, PVC, Cu_Cu, Flerledare, 25, 14.6, 0.55, 0, 0},
        KoeffFall{"CuPEX", Koeff_D, PEX_EPR, Cu_Cu, Flerledare, 630, 17.3, 0.549, 0, 0},
        KoeffFall{"AlPVC", Koeff_D, PVC, Al_Al, Flerledare, 25, 11.3, 0.55, 0, 0},
        KoeffFall{"AlPEX", Koeff_D, PEX_EPR, AlMg, Enledare_Triangel, 25, 13.3, 0.551, 0, 0},
        KoeffFall{"Mineral70_Ingen", Koeff_D, Mineral_70, Cu_Cu, Flerledare, 25, 0, 0, 0, 0},
        KoeffFall{"NegativtMaterial_Ingen", Koeff_D, PVC, Inget_Val, Flerledare, 25, 0, 0, 0, 0}),
    Fallnamn);

// Same pattern as Koeff_C, with the limit between 16 and 17 mm² pinned from both sides for copper
// PVC and for non-copper PEX. An unselected material removes the PEX set but leaves the mineral
// one, which is why both cases have a row.
INSTANTIATE_TEST_SUITE_P(
    Koeff_E, Koefficienttabell,
    testing::Values(
        KoeffFall{"PVC_Cu_S16", Koeff_E, PVC, Cu_Cu, Flerledare, 16, 14.3, 0.62, 0, 0},
        KoeffFall{"PVC_Cu_S17", Koeff_E, PVC, Cu_Cu, Flerledare, 17, 12.9, 0.64, 0, 0},
        KoeffFall{"PVC_Al_S16", Koeff_E, PVC, Al_Al, Flerledare, 16, 11, 0.62, 0, 0},
        KoeffFall{"PVC_Al_S25", Koeff_E, PVC, Al_Al, Flerledare, 25, 9.9, 0.64, 0, 0},
        KoeffFall{"PEX_Cu_S10", Koeff_E, PEX_EPR, Cu_Cu, Flerledare, 10, 17.8, 0.623, 0, 0},
        KoeffFall{"PEX_Cu_S25", Koeff_E, PEX_EPR, Cu_Cu, Flerledare, 25, 16.4, 0.637, 0, 0},
        KoeffFall{"PEX_Al_S16", Koeff_E, PEX_EPR, FeAl, Flerledare, 16, 13.7, 0.623, 0, 0},
        KoeffFall{"PEX_Al_S17", Koeff_E, PEX_EPR, FeAl, Flerledare, 17, 12.6, 0.635, 0, 0},
        KoeffFall{"Min70_S4", Koeff_E, Mineral_70, Cu_Cu, Flerledare, 4, 16.5, 0.58, 0, 0},
        KoeffFall{"Min70_S6", Koeff_E, Mineral_70, Cu_Cu, Flerledare, 6, 17.4, 0.6, 0, 0},
        KoeffFall{"Min70_S5_Ingen", Koeff_E, Mineral_70, Cu_Cu, Flerledare, 5, 0, 0, 0, 0},
        KoeffFall{"Min105_S4", Koeff_E, Mineral_105, Al_Al, Flerledare, 4, 20.5, 0.58, 0, 0},
        KoeffFall{"Min105_S6", Koeff_E, Mineral_105, Cu_Cu, Flerledare, 6, 21.8, 0.6, 0, 0},
        KoeffFall{"Min105_S5_Ingen", Koeff_E, Mineral_105, Cu_Cu, Flerledare, 5, 0, 0, 0, 0},
        KoeffFall{"Min105_NegativtMaterial", Koeff_E, Mineral_105, Inget_Val, Flerledare, 6, 21.8, 0.6, 0, 0},
        KoeffFall{"PEX_NegativtMaterial_Ingen", Koeff_E, PEX_EPR, Inget_Val, Flerledare, 25, 0, 0, 0, 0},
        KoeffFall{"Oisolerad_Ingen", Koeff_E, Oisolerad, Cu_Cu, Flerledare, 25, 0, 0, 0, 0}),
    Fallnamn);

// The second pair is a correction that only large copper cables get. Copper PVC in trefoil has
// none at 300 mm² and gets 0.00006 and 2.14 from 301, with the first pair unchanged; the
// non-copper rows stay at one term even at 630 mm². Multi-core and hanging spiral cable have no
// set here, so these rows must give zeros and not fall through to a single-core set.
INSTANTIATE_TEST_SUITE_P(
    Koeff_F, Koefficienttabell,
    testing::Values(
        KoeffFall{"PVC_Triangel_Cu_S300", Koeff_F, PVC, Cu_Cu, Enledare_Triangel, 300, 13.28, 0.6564, 0, 0},
        KoeffFall{"PVC_Triangel_Cu_S301", Koeff_F, PVC, Cu_Cu, Enledare_Triangel, 301, 13.28, 0.6564, 0.00006, 2.14},
        KoeffFall{"PVC_Triangel_Cu_S400", Koeff_F, PVC, Cu_Cu, Enledare_Triangel, 400, 13.28, 0.6564, 0.00006, 2.14},
        KoeffFall{"PVC_Triangel_Al_S400", Koeff_F, PVC, Al_Al, Enledare_Triangel, 400, 9.9, 0.663, 0, 0},
        KoeffFall{"PVC_Plan_Cu_S300", Koeff_F, PVC, Cu_Cu, Enledare_Plan, 300, 13.75, 0.6581, 0, 0},
        KoeffFall{"PVC_Plan_Cu_S400", Koeff_F, PVC, Cu_Cu, Enledare_Plan, 400, 13.75, 0.6581, 0.00012, 2.01},
        KoeffFall{"PVC_Plan_Al_S500", Koeff_F, PVC, Al_Cu, Enledare_Plan, 500, 10.2, 0.666, 0, 0},
        KoeffFall{"PEX_Triangel_Cu_S240", Koeff_F, PEX_EPR, Cu_Cu, Enledare_Triangel, 240, 16, 0.6633, 0, 0},
        KoeffFall{"PEX_Triangel_Cu_S500", Koeff_F, PEX_EPR, Cu_Cu, Enledare_Triangel, 500, 16, 0.6633, 0.0006, 1.793},
        KoeffFall{"PEX_Triangel_Al_S630", Koeff_F, PEX_EPR, AlMg, Enledare_Triangel, 630, 11.9, 0.671, 0, 0},
        KoeffFall{"PEX_Plan_Cu_S630", Koeff_F, PEX_EPR, Cu_Cu, Enledare_Plan, 630, 16.57, 0.665, 0.0003, 1.876},
        KoeffFall{"PEX_Plan_Al_S630", Koeff_F, PEX_EPR, Al_Al, Enledare_Plan, 630, 12.3, 0.673, 0, 0},
        KoeffFall{"Min70_S4_Triangel", Koeff_F, Mineral_70, Cu_Cu, Enledare_Triangel, 4, 16.5, 0.58, 0, 0},
        KoeffFall{"Min70_S4_Plan", Koeff_F, Mineral_70, Cu_Cu, Enledare_Plan, 4, 18, 0.59, 0, 0},
        KoeffFall{"Min70_S6_Triangel", Koeff_F, Mineral_70, Cu_Cu, Enledare_Triangel, 6, 17.4, 0.6, 0, 0},
        KoeffFall{"Min70_S6_Plan", Koeff_F, Mineral_70, Al_Al, Enledare_Plan, 6, 20.15, 0.5845, 0, 0},
        KoeffFall{"Min105_S4_Triangel", Koeff_F, Mineral_105, Cu_Cu, Enledare_Triangel, 4, 20.5, 0.58, 0, 0},
        KoeffFall{"Min105_S4_Plan", Koeff_F, Mineral_105, Cu_Cu, Enledare_Plan, 4, 23, 0.57, 0, 0},
        KoeffFall{"Min105_S6_Triangel", Koeff_F, Mineral_105, Cu_Cu, Enledare_Triangel, 6, 21.8, 0.6, 0, 0},
        KoeffFall{"Min105_S6_Plan", Koeff_F, Mineral_105, Cu_Cu, Enledare_Plan, 6, 25, 0.585, 0, 0},
        KoeffFall{"Min70_S5_Ingen", Koeff_F, Mineral_70, Cu_Cu, Enledare_Triangel, 5, 0, 0, 0, 0},
        KoeffFall{"Min105_NegativtMaterial", Koeff_F, Mineral_105, Inget_Val, Enledare_Plan, 6, 25, 0.585, 0, 0},
        KoeffFall{"PVC_NegativtMaterial_Ingen", Koeff_F, PVC, Inget_Val, Enledare_Triangel, 400, 0, 0, 0, 0},
        KoeffFall{"Flerledare_Ingen", Koeff_F, PVC, Cu_Cu, Flerledare, 25, 0, 0, 0, 0},
        KoeffFall{"Hangspiral_Ingen", Koeff_F, PEX_EPR, Al_Al, Hangspiral_ALUS, 25, 0, 0, 0, 0},
        KoeffFall{"Oisolerad_Ingen", Koeff_F, Oisolerad, Cu_Cu, Enledare_Triangel, 25, 0, 0, 0, 0}),
    Fallnamn);

// PVC and PEX have one term each, at 300 and 630 mm² too; the correction belongs to the large
// mineral sizes. Mineral 70°C horizontal has none at 120 mm² and gets 1.9e-11 and 5.15 from 121.
// The factor looks negligible but the exponent is high: at 150 mm² it takes off about 3 A.
INSTANTIATE_TEST_SUITE_P(
    Koeff_G, Koefficienttabell,
    testing::Values(
        KoeffFall{"PVC_Vagratt_Cu", Koeff_G, PVC, Cu_Cu, Luftledning_Vagratt, 300, 18.75, 0.637, 0, 0},
        KoeffFall{"PVC_Vagratt_Al", Koeff_G, PVC, AlMg, Luftledning_Vagratt, 50, 13.9, 0.647, 0, 0},
        KoeffFall{"PVC_Lodratt_Cu", Koeff_G, PVC, Cu_Cu, Luftledning_Lodratt, 50, 15.8, 0.654, 0, 0},
        KoeffFall{"PVC_Lodratt_Al", Koeff_G, PVC, FeAl, Luftledning_Lodratt, 50, 11.5, 0.668, 0, 0},
        KoeffFall{"PEX_Vagratt_Cu", Koeff_G, PEX_EPR, Cu_Cu, Luftledning_Vagratt, 50, 22.9, 0.644, 0, 0},
        KoeffFall{"PEX_Vagratt_Al", Koeff_G, PEX_EPR, Al_Al, Luftledning_Vagratt, 50, 16.5, 0.659, 0, 0},
        KoeffFall{"PEX_Lodratt_Cu", Koeff_G, PEX_EPR, Cu_Cu, Luftledning_Lodratt, 4, 19.1, 0.662, 0, 0},
        KoeffFall{"PEX_Lodratt_Al", Koeff_G, PEX_EPR, Al_Al, Luftledning_Lodratt, 630, 13.8, 0.676, 0, 0},
        KoeffFall{"Min70_Vagratt_S4", Koeff_G, Mineral_70, Cu_Cu, Luftledning_Vagratt, 4, 23, 0.58, 0, 0},
        KoeffFall{"Min70_Vagratt_S5_Ingen", Koeff_G, Mineral_70, Cu_Cu, Luftledning_Vagratt, 5, 0, 0, 0, 0},
        KoeffFall{"Min70_Vagratt_S120", Koeff_G, Mineral_70, Cu_Cu, Luftledning_Vagratt, 120, 25.17, 0.5785, 0, 0},
        KoeffFall{"Min70_Vagratt_S121", Koeff_G, Mineral_70, Cu_Cu, Luftledning_Vagratt, 121, 25.17, 0.5785, 1.9e-11, 5.15},
        KoeffFall{"Min70_Vagratt_S150", Koeff_G, Mineral_70, Cu_Cu, Luftledning_Vagratt, 150, 25.17, 0.5785, 1.9e-11, 5.15},
        KoeffFall{"Min70_Lodratt_S4", Koeff_G, Mineral_70, Cu_Cu, Luftledning_Lodratt, 4, 20.2, 0.59, 0, 0},
        KoeffFall{"Min70_Lodratt_S50", Koeff_G, Mineral_70, Cu_Cu, Luftledning_Lodratt, 50, 22, 0.58, 0, 0},
        KoeffFall{"Min70_Lodratt_S240", Koeff_G, Mineral_70, Cu_Cu, Luftledning_Lodratt, 240, 22, 0.58, 1e-11, 5.25},
        KoeffFall{"Min105_Vagratt_S2komma5", Koeff_G, Mineral_105, Cu_Cu, Luftledning_Vagratt, 2.5, 29, 0.57, 0, 0},
        KoeffFall{"Min105_Vagratt_S95", Koeff_G, Mineral_105, Cu_Cu, Luftledning_Vagratt, 95, 31.58, 0.5791, 0, 0},
        KoeffFall{"Min105_Vagratt_S185", Koeff_G, Mineral_105, Cu_Cu, Luftledning_Vagratt, 185, 31.58, 0.5791, 1.8e-7, 3.55},
        KoeffFall{"Min105_Lodratt_S1komma5", Koeff_G, Mineral_105, Cu_Cu, Luftledning_Lodratt, 1.5, 26.1, 0.549, 0, 0},
        KoeffFall{"Min105_Lodratt_S70", Koeff_G, Mineral_105, Cu_Cu, Luftledning_Lodratt, 70, 27.55, 0.5792, 0, 0},
        KoeffFall{"Min105_Lodratt_S300", Koeff_G, Mineral_105, Al_Al, Luftledning_Lodratt, 300, 27.55, 0.5792, 1.3e-10, 4.8},
        KoeffFall{"Min70_NegativtMaterial", Koeff_G, Mineral_70, Inget_Val, Luftledning_Lodratt, 50, 22, 0.58, 0, 0},
        KoeffFall{"PEX_NegativtMaterial_Ingen", Koeff_G, PEX_EPR, Inget_Val, Luftledning_Vagratt, 50, 0, 0, 0, 0},
        KoeffFall{"Flerledare_Ingen", Koeff_G, PVC, Cu_Cu, Flerledare, 50, 0, 0, 0, 0},
        KoeffFall{"Oisolerad_Ingen", Koeff_G, Oisolerad, Cu_Cu, Luftledning_Vagratt, 50, 0, 0, 0, 0}),
    Fallnamn);

// The reference current as the search forms it: coefficients and area go to 32 bits first.
float Flyt32(double v) { return static_cast<float>(v); }

// Current from one pair alone. andraParet picks x2 and y2, which makes sense where the second pair
// is a separate curve, as in Koeff_A; for a Koeff_F set it would return the bare correction term.
double Strom1(Koeffproc proc, const Berakningstillstand& t, bool andraParet)
{
    const Koefficientsats k = proc(t);
    const float s = t.Kabelarea.somFlyt32();
    return andraParet ? Stromvarde1(s, Flyt32(k.x2), Flyt32(k.y2)) : Stromvarde1(s, Flyt32(k.x1), Flyt32(k.y1));
}

// Current from both pairs, the second subtracted. Unsuited to Koeff_A, whose second pair is a full
// curve: at 120 mm² copper PVC it would take 171.87 A off the first.
double Strom2(Koeffproc proc, const Berakningstillstand& t)
{
    const Koefficientsats k = proc(t);
    return Stromvarde2(t.Kabelarea.somFlyt32(), Flyt32(k.x1), Flyt32(k.y1), Flyt32(k.x2), Flyt32(k.y2));
}

// Worked by hand; the tolerance covers the rounding of the written-out steps.
TEST(Referensstrom, RaknatForHand)
{
    // E, copper PVC multi-core 25 mm²: 25^0.64 = e^(0.64 · 3.21888) = e^2.06008 = 7.8466;
    // 12.9 · 7.8466 = 101.22 A.
    EXPECT_NEAR(Strom2(Koeff_E, Kabel(PVC, Cu_Cu, Flerledare, 25)), 101.22, 0.05);
    // A2, copper PVC 120 mm²: 120^0.592 = e^(0.592 · 4.78749) = e^2.83419 = 17.0167;
    // 10.1 · 17.0167 = 171.87 A.
    EXPECT_NEAR(Strom1(Koeff_A, Kabel(PVC, Cu_Cu, Flerledare, 120), true), 171.87, 0.05);
    // A2, copper PVC 150 mm²: 150^0.605 = e^(0.605 · 5.01064) = e^3.03144 = 20.727;
    // 9.462 · 20.727 = 196.12 A.
    EXPECT_NEAR(Strom1(Koeff_A, Kabel(PVC, Cu_Cu, Flerledare, 150), true), 196.12, 0.05);
    // F, copper PVC trefoil 400 mm²: 400^0.6564 = e^(0.6564 · 5.99146) = e^3.93280 = 51.050,
    // 13.28 · 51.050 = 677.94; 400^2.14 = e^12.82173 = 370176, 0.00006 · 370176 = 22.21;
    // 677.94 − 22.21 = 655.73 A.
    EXPECT_NEAR(Strom2(Koeff_F, Kabel(PVC, Cu_Cu, Enledare_Triangel, 400)), 655.73, 0.05);
    // G, Mineral 70°C horizontal 150 mm²: 150^0.5785 = e^(0.5785 · 5.01064) = e^2.89865 =
    // 18.1495, 25.17 · 18.1495 = 456.83; 150^5.15 = e^25.80478 = 1.6102e11,
    // 1.9e-11 · 1.6102e11 = 3.06; 456.83 − 3.06 = 453.77 A.
    EXPECT_NEAR(Strom2(Koeff_G, Kabel(Mineral_70, Cu_Cu, Luftledning_Vagratt, 150)), 453.77, 0.05);
    // D1, copper PVC 25 mm²: 25^0.55 = e^(0.55 · 3.21888) = e^1.77038 = 5.8731;
    // 14.6 · 5.8731 = 85.75 A.
    EXPECT_NEAR(Strom2(Koeff_D, Kabel(PVC, Cu_Cu, Flerledare, 25)), 85.75, 0.05);
}

// For a one-term set the two formulas must agree to the last bit, because the second term is 0 ·
// S^0 = 0 and subtracting 0 changes nothing. A caller may therefore use Stromvarde2 without asking
// which kind of set it has.
TEST(Referensstrom, TvaTermerMedNollAndraTermArEnTerm)
{
    struct Fall {
        Koeffproc proc;
        Berakningstillstand t;
    };
    for (const Fall& f : {Fall{Koeff_D, Kabel(PEX_EPR, Al_Al, Flerledare, 95)},
                          Fall{Koeff_E, Kabel(PVC, Cu_Cu, Flerledare, 35)},
                          Fall{Koeff_F, Kabel(PEX_EPR, Al_Al, Enledare_Plan, 400)}}) {
        EXPECT_EQ(Strom2(f.proc, f.t), Strom1(f.proc, f.t, false));
        // Without this, a missing set would pass the comparison above as 0 == 0.
        EXPECT_GT(Strom2(f.proc, f.t), 0.0);
    }
}

// The floats are widened to double before the power is taken, so the expected value is built the
// same way. Computing with the decimal 0.5984 gives a slightly different current.
TEST(Referensstrom, KoefficienternaNarFormelnSom32BitarsTal)
{
    // The nearest 32-bit float to 0.5984 differs from it, and the result follows the float.
    const float y = 0.5984f;
    // Precondition for the last line: if the float equalled the decimal, the two results could not
    // differ.
    ASSERT_NE(static_cast<double>(y), 0.5984);
    EXPECT_EQ(Stromvarde1(50, 7.712f, y), static_cast<double>(7.712f) * std::pow(50.0, static_cast<double>(y)));
    EXPECT_NE(Stromvarde1(50, 7.712f, y), static_cast<double>(7.712f) * std::pow(50.0, 0.5984));
}

// A power with a negative base and a fractional exponent is NaN, so areas of 0 or less need an
// answer of their own. Negative zero is included because it compares equal to 0 but carries a
// sign.
TEST(Referensstrom, IngenPositivArea_GerNoll)
{
    for (float s : {0.0f, -0.0f, -4.0f, -630.0f}) {
        EXPECT_EQ(Stromvarde1(s, 12.9f, 0.64f), 0.0) << s;
        EXPECT_EQ(Stromvarde2(s, 13.28f, 0.6564f, 0.00006f, 2.14f), 0.0) << s;
        // A NaN already fails the line above, as it equals nothing; this check names the cause.
        EXPECT_FALSE(std::isnan(Stromvarde2(s, 13.28f, 0.6564f, 0.00006f, 2.14f)));
    }
    // A combination without a coefficient set gives 0 at any area, also through the formula.
    EXPECT_EQ(Strom1(Koeff_A, Kabel(Mineral_70, Cu_Cu, Flerledare, 25), false), 0.0);
    // 5 mm² lies in the gap between the mineral sets, so four zeros reach the formula.
    EXPECT_EQ(Strom2(Koeff_G, Kabel(Mineral_70, Cu_Cu, Luftledning_Vagratt, 5)), 0.0);
}

// The second case fixes the sign of the second term: 10 · 4 − 2 · 4 = 32, where adding would give
// 48.
TEST(Referensstrom, NollTermBidrarInte)
{
    // 0 · S^0: the second term of a one-term set adds nothing, also where S^0 is 1.
    EXPECT_EQ(Stromvarde2(16, 14.3f, 0.62f, 0, 0), Stromvarde1(16, 14.3f, 0.62f));
    // 16^0.5 = 4: the powers are exact here, so the difference is exact too.
    EXPECT_EQ(Stromvarde2(16, 10, 0.5f, 2, 0.5f), 32.0);
}

}  // namespace
}  // namespace dim
