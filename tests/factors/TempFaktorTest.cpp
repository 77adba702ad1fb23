/*
 * Checks Temp_Faktor, which turns an insulation type and a set of list indexes into correction
 * factors for air temperature, ground temperature, resistivity and depth. The expected columns
 * below are written out apart from the code under test, so a changed cell on either side shows up
 * as a failure. Three loops walk whole columns index by index. A parameterised suite then covers
 * the band limits, the ground boxes and indexes outside their tables. Comparisons look at the
 * stored kind as well as the value: a table cell of 1 is a 32-bit float, while a factor that was
 * not computed is the 16-bit integer 1.
 */
#include "factors/TempFaktor.h"

#include "records/Listindex.h"
#include "tests/factors/Faktorhjalp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dim {
namespace {

// Air temperature columns by LuftTemp index 0 "<11" .. 17 "91-95"; 0 past the last band
// the standard lists for the insulation.
constexpr float Luft_PVC[18] = {1.22f, 1.17f, 1.12f, 1.06f, 1, 0.94f, 0.87f, 0.79f, 0.71f,
                                0.61f, 0.5f, 0, 0, 0, 0, 0, 0, 0};
// The last factor is 0.41 at index 14; from index 15 the column holds 0, four bands later than
// PVC.
constexpr float Luft_PEX[18] = {1.15f, 1.12f, 1.08f, 1.04f, 1, 0.96f, 0.91f, 0.87f, 0.82f,
                                0.76f, 0.71f, 0.65f, 0.58f, 0.5f, 0.41f, 0, 0, 0};
// Ends at index 10 like PVC, but with its own cells: 0.45 there against 0.5.
constexpr float Luft_Min70[18] = {1.26f, 1.2f, 1.14f, 1.07f, 1, 0.93f, 0.85f, 0.78f, 0.67f,
                                  0.57f, 0.45f, 0, 0, 0, 0, 0, 0, 0};
// The one air column with a factor in all 18 bands. The tests expect it for uninsulated conductors
// too.
constexpr float Luft_Min105[18] = {1.14f, 1.11f, 1.07f, 1.04f, 1, 0.96f, 0.92f, 0.88f, 0.84f,
                                   0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.54f, 0.47f, 0.4f, 0.32f};
// Ground temperature columns by MarkTemp index 0 "<-4" .. 17 "76-80".
constexpr float Mark_PVC[18] = {1.25f, 1.2f, 1.15f, 1.1f, 1.05f, 1, 0.95f, 0.89f, 0.84f,
                                0.77f, 0.71f, 0.63f, 0.55f, 0.45f, 0, 0, 0, 0};
// No zeros here, unlike PVC, which stops after index 13. The ground columns have their 1 at index
// 5 and the air columns at index 4, so the two lists cannot share an index.
constexpr float Mark_PEX[18] = {1.19f, 1.15f, 1.11f, 1.07f, 1.04f, 1, 0.96f, 0.93f, 0.89f,
                                0.85f, 0.8f, 0.76f, 0.71f, 0.65f, 0.6f, 0.53f, 0.46f, 0.38f};
// Resistivity by Resistiv index "0,5" .. "3,0": ducts, directly in ground.
constexpr float Resistiv_Ror[7] = {1.28f, 1.2f, 1.18f, 1.1f, 1.05f, 1, 0.96f};
// Reaches 1 at the same index 5 as the duct row but varies more around it: 1.88 to 0.9 against
// 1.28 to 0.96.
constexpr float Resistiv_Direkt[7] = {1.88f, 1.62f, 1.45f, 1.28f, 1.12f, 1, 0.9f};
// Depth by ForlDjup index "0,25-0,7" .. "1,11-1,3".
constexpr float Djup[4] = {1, 0.97f, 0.95f, 0.93f};

// Takes a plain int so that loop counters and values outside the list can be passed; the other
// fields keep their defaults.
Berakningstillstand Med_Isolering(int isol)
{
    Berakningstillstand t;
    t.Isoleringstyp = static_cast<std::int16_t>(isol);
    return t;
}

// One ticked ground box is enough for PVC and PEX/EPR to get ground factors; with neither Mark1
// nor Mark2 ticked they stay at the integer 1.
Kabelfall Mark_Direkt()
{
    Kabelfall in;
    in.Mark1 = 1;
    return in;
}

TEST(Temp_Faktor, LuftkolumnernaEfterIsolering)
{
    // Indexed by the insulation constant, so the order must follow the constants from 0 to 4. The
    // last entry repeats the mineral 105 column for uninsulated conductors.
    const float* kolumn[5] = {Luft_PVC, Luft_PEX, Luft_Min70, Luft_Min105, Luft_Min105};
    for (int isol = Isoleringstyp::PVC; isol <= Isoleringstyp::Oisolerad; ++isol) {
        for (int k = 0; k < 18; ++k) {
            // A fresh state for each index, so a factor left by the previous one cannot make this
            // one pass.
            Berakningstillstand t = Med_Isolering(isol);
            Kabelfall in;
            in.LuftTemp = k;
            Temp_Faktor(t, in);
            // Past the limit the expected value is a 32-bit 0, not the integer 1: PVC at index 11
            // must give 0.
            EXPECT_TRUE(ArTabellvarde(t.TFakt_Luft, kolumn[isol][k])) << "isolering " << isol << ", index " << k;
        }
    }
}

TEST(Temp_Faktor, MarkkolumnernaEfterIsolering)
{
    // Only two columns, because the other insulations keep the integer 1 in ground; the cases
    // further down check that.
    const float* kolumn[2] = {Mark_PVC, Mark_PEX};
    for (int isol = Isoleringstyp::PVC; isol <= Isoleringstyp::PEX_EPR; ++isol) {
        for (int k = 0; k < 18; ++k) {
            Berakningstillstand t = Med_Isolering(isol);
            // Without the ticked box the factor would be the integer 1, which fails even at index
            // 5, where the cell is 1, because the kind differs.
            Kabelfall in = Mark_Direkt();
            in.MarkTemp = k;
            Temp_Faktor(t, in);
            EXPECT_TRUE(ArTabellvarde(t.TFakt_Mark, kolumn[isol][k])) << "isolering " << isol << ", index " << k;
        }
    }
}

TEST(Temp_Faktor, ResistivitetOchDjup)
{
    for (int k = 0; k < 7; ++k) {
        Berakningstillstand t = Med_Isolering(1);
        Kabelfall in = Mark_Direkt();
        in.Resistiv = k;
        Temp_Faktor(t, in);
        // A single Resistiv index selects from both rows: index 2 gives 1.18 in ducts and 1.45
        // directly in ground.
        EXPECT_TRUE(ArTabellvarde(t.VFakt_Ror, Resistiv_Ror[k])) << "index " << k;
        EXPECT_TRUE(ArTabellvarde(t.VFakt_Direkt, Resistiv_Direkt[k])) << "index " << k;
        // Computing the two resistivity factors must not choose between them, so VFakt_Mark stays
        // at the integer 1.
        EXPECT_TRUE(ArEjBeraknad(t.VFakt_Mark)) << "the ground procedures set the factor in force";
    }
    for (int k = 0; k < 4; ++k) {
        Berakningstillstand t = Med_Isolering(0);
        Kabelfall in = Mark_Direkt();
        in.ForlDjup = k;
        Temp_Faktor(t, in);
        // Index 0 expects a 32-bit 1, which shows that the depth was looked up and not skipped.
        EXPECT_TRUE(ArTabellvarde(t.DFakt_Mark, Djup[k])) << "index " << k;
    }
}

// Expected factors; nullopt is "not computed", the 16-bit integer 1.
using F = std::optional<float>;
// Kept apart from 1.0f, which stands for a cell read from a table.
constexpr F Ej = std::nullopt;

// One row of input and expected factors. The rows are filled in by position, so a field that is
// moved or inserted shifts the meaning of each row below.
struct TempFall {
    const char* namn;
    int isol;
    // List indexes, not temperatures or depths; -1 means nothing is selected.
    int luftTemp, markTemp, resistiv, djup;
    int mark1, mark2;
    // The duct factor comes before the direct one: Resistiv index 2 is written 1.18f, 1.45f.
    F luft, tmark, vror, vdirekt, dfakt;
};

class Temp_Faktor_Fall : public testing::TestWithParam<TempFall> {};

testing::AssertionResult Ar(const Varde& v, F f) { return f ? ArTabellvarde(v, *f) : ArEjBeraknad(v); }

TEST_P(Temp_Faktor_Fall, GerFaktorerna)
{
    const TempFall& f = GetParam();
    Berakningstillstand t = Med_Isolering(f.isol);
    // A previous pass must leave nothing behind.
    t.TFakt_Luft = t.TFakt_Mark = t.VFakt_Mark = t.VFakt_Direkt = t.VFakt_Ror = t.DFakt_Mark = Gammalt_Varde();
    Kabelfall in;
    in.LuftTemp = f.luftTemp;
    in.MarkTemp = f.markTemp;
    in.Resistiv = f.resistiv;
    in.ForlDjup = f.djup;
    in.Mark1 = f.mark1;
    in.Mark2 = f.mark2;
    Temp_Faktor(t, in);
    // EXPECT rather than ASSERT, so one run reports each factor that is wrong in a case.
    EXPECT_TRUE(Ar(t.TFakt_Luft, f.luft)) << "TFakt_Luft";
    EXPECT_TRUE(Ar(t.TFakt_Mark, f.tmark)) << "TFakt_Mark";
    EXPECT_TRUE(Ar(t.VFakt_Ror, f.vror)) << "VFakt_Ror";
    EXPECT_TRUE(Ar(t.VFakt_Direkt, f.vdirekt)) << "VFakt_Direkt";
    EXPECT_TRUE(Ar(t.DFakt_Mark, f.dfakt)) << "DFakt_Mark";
    // Has no column in TempFall because the expectation is the same in every case: the old value
    // set above must be replaced by the integer 1.
    EXPECT_TRUE(ArEjBeraknad(t.VFakt_Mark)) << "VFakt_Mark";
}

// Most rows change one input against a common base of air index 4, ground index 4 and resistivity
// index 2. An index outside its table affects only its own factor: MarkTemp -1 leaves depth index
// 1 at 0.97. An insulation outside the list leaves all of them uncomputed. The names become test
// names, which must be unique and hold only letters, digits and underscores, hence "2komma5".
INSTANTIATE_TEST_SUITE_P(
    Fall, Temp_Faktor_Fall,
    testing::Values(
        // Indexes: LuftTemp 6 "36-40", 4 "26-30"; MarkTemp 5 "16-20"; Resistiv 2 "1,0", 5 "2,5".
        TempFall{"Oisolerad_36_40_GerMineral105", Isoleringstyp::Oisolerad, 6, 4, 2, 0, 0, 0, 0.92f, Ej, Ej, Ej, Ej},
        TempFall{"PVC_36_40", Isoleringstyp::PVC, 6, 4, 2, 0, 0, 0, 0.87f, Ej, Ej, Ej, Ej},
        TempFall{"Rad26_30_PVC", Isoleringstyp::PVC, 4, 4, 2, 0, 0, 0, 1.0f, Ej, Ej, Ej, Ej},
        TempFall{"Rad26_30_Mineral70", Isoleringstyp::Mineral_70, 4, 4, 2, 0, 0, 0, 1.0f, Ej, Ej, Ej, Ej},
        TempFall{"Rad26_30_Oisolerad", Isoleringstyp::Oisolerad, 4, 4, 2, 0, 0, 0, 1.0f, Ej, Ej, Ej, Ej},
        // The last band of each insulation, and the first past it: no factor (0).
        TempFall{"PVC_56_60", Isoleringstyp::PVC, 10, 4, 2, 0, 0, 0, 0.5f, Ej, Ej, Ej, Ej},
        TempFall{"PVC_61_65_IngenFaktor", Isoleringstyp::PVC, 11, 4, 2, 0, 0, 0, 0.0f, Ej, Ej, Ej, Ej},
        TempFall{"PVC_91_95_IngenFaktor", Isoleringstyp::PVC, 17, 4, 2, 0, 0, 0, 0.0f, Ej, Ej, Ej, Ej},
        TempFall{"PEX_76_80", Isoleringstyp::PEX_EPR, 14, 4, 2, 0, 0, 0, 0.41f, Ej, Ej, Ej, Ej},
        TempFall{"PEX_81_85_IngenFaktor", Isoleringstyp::PEX_EPR, 15, 4, 2, 0, 0, 0, 0.0f, Ej, Ej, Ej, Ej},
        TempFall{"Mineral70_56_60", Isoleringstyp::Mineral_70, 10, 4, 2, 0, 0, 0, 0.45f, Ej, Ej, Ej, Ej},
        TempFall{"Mineral70_61_65_IngenFaktor", Isoleringstyp::Mineral_70, 11, 4, 2, 0, 0, 0, 0.0f, Ej, Ej, Ej, Ej},
        TempFall{"Mineral105_91_95", Isoleringstyp::Mineral_105, 17, 4, 2, 0, 0, 0, 0.32f, Ej, Ej, Ej, Ej},
        TempFall{"Oisolerad_91_95_GerMineral105", Isoleringstyp::Oisolerad, 17, 4, 2, 0, 0, 0, 0.32f, Ej, Ej, Ej, Ej},
        // The three cells of the Mineral 70°C column that differed from the standard.
        TempFall{"Mineral70_16_20", Isoleringstyp::Mineral_70, 2, 4, 2, 0, 0, 0, 1.14f, Ej, Ej, Ej, Ej},
        TempFall{"Mineral70_36_40", Isoleringstyp::Mineral_70, 6, 4, 2, 0, 0, 0, 0.85f, Ej, Ej, Ej, Ej},
        TempFall{"Mineral70_41_45", Isoleringstyp::Mineral_70, 7, 4, 2, 0, 0, 0, 0.78f, Ej, Ej, Ej, Ej},
        TempFall{"PEX_71_75", Isoleringstyp::PEX_EPR, 13, 4, 2, 0, 0, 0, 0.5f, Ej, Ej, Ej, Ej},
        TempFall{"Mark_PVC_56_60", Isoleringstyp::PVC, 4, 13, 2, 0, 1, 0, 1.0f, 0.45f, 1.18f, 1.45f, 1.0f},
        TempFall{"Mark_PVC_61_65_IngenFaktor", Isoleringstyp::PVC, 4, 14, 2, 0, 1, 0, 1.0f, 0.0f, 1.18f, 1.45f, 1.0f},
        TempFall{"Mark_16_20_PVC_Resistiv2komma5", Isoleringstyp::PVC, 4, 5, 5, 0, 1, 0, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        TempFall{"Mark_16_20_PEX", Isoleringstyp::PEX_EPR, 4, 5, 2, 0, 0, 1, 1.0f, 1.0f, 1.18f, 1.45f, 1.0f},
        TempFall{"Mark_Resistiv1komma0_PVC", Isoleringstyp::PVC, 4, 4, 2, 0, 1, 1, 1.0f, 1.05f, 1.18f, 1.45f, 1.0f},
        TempFall{"Djup1komma11_1komma3", Isoleringstyp::PVC, 4, 4, 2, 3, 1, 0, 1.0f, 1.05f, 1.18f, 1.45f, 0.93f},
        TempFall{"Djup0komma25_0komma7", Isoleringstyp::PVC, 4, 4, 2, 0, 0, 1, 1.0f, 1.05f, 1.18f, 1.45f, 1.0f},
        TempFall{"Mark_PEX_76_80", Isoleringstyp::PEX_EPR, 4, 17, 6, 2, 1, 0, 1.0f, 0.38f, 0.96f, 0.9f, 0.95f},
        TempFall{"IngenMarkruta_MarkStar1", Isoleringstyp::PVC, 4, 0, 0, 3, 0, 0, 1.0f, Ej, Ej, Ej, Ej},
        TempFall{"Mineral70_IMark_Star1", Isoleringstyp::Mineral_70, 3, 0, 0, 3, 1, 0, 1.07f, Ej, Ej, Ej, Ej},
        TempFall{"Mineral105_IRor_Star1", Isoleringstyp::Mineral_105, 2, 0, 0, 3, 0, 1, 1.07f, Ej, Ej, Ej, Ej},
        TempFall{"Oisolerad_IMark_Star1", Isoleringstyp::Oisolerad, 2, 0, 0, 3, 1, 1, 1.07f, Ej, Ej, Ej, Ej},
        // A list with nothing selected, or an index past its table, gives 1 for its own
        // factor only.
        TempFall{"LuftTemp_IngetVal", Isoleringstyp::PVC, -1, 4, 2, 0, 1, 0, Ej, 1.05f, 1.18f, 1.45f, 1.0f},
        TempFall{"LuftTemp_EfterTabellen", Isoleringstyp::PEX_EPR, 18, 4, 2, 0, 0, 0, Ej, Ej, Ej, Ej, Ej},
        TempFall{"MarkTemp_IngetVal", Isoleringstyp::PVC, 4, -1, 2, 1, 1, 0, 1.0f, Ej, 1.18f, 1.45f, 0.97f},
        TempFall{"MarkTemp_EfterTabellen", Isoleringstyp::PEX_EPR, 4, 18, 2, 1, 1, 0, 1.0f, Ej, 1.18f, 1.45f, 0.97f},
        TempFall{"Resistiv_IngetVal", Isoleringstyp::PVC, 4, 4, -1, 1, 1, 0, 1.0f, 1.05f, Ej, Ej, 0.97f},
        TempFall{"Resistiv_EfterTabellen", Isoleringstyp::PVC, 4, 4, 7, 1, 1, 0, 1.0f, 1.05f, Ej, Ej, 0.97f},
        TempFall{"ForlDjup_IngetVal", Isoleringstyp::PVC, 4, 4, 2, -1, 1, 0, 1.0f, 1.05f, 1.18f, 1.45f, Ej},
        TempFall{"ForlDjup_EfterTabellen", Isoleringstyp::PVC, 4, 4, 2, 4, 1, 0, 1.0f, 1.05f, 1.18f, 1.45f, Ej},
        TempFall{"Isolering_Negativ", Inget_Val, 4, 4, 2, 0, 1, 1, Ej, Ej, Ej, Ej, Ej},
        TempFall{"Isolering_EfterListan", Isoleringstyp::Oisolerad + 1, 4, 4, 2, 0, 1, 1, Ej, Ej, Ej, Ej, Ej}),
    [](const auto& info) { return std::string(info.param.namn); });

}  // namespace
}  // namespace dim
