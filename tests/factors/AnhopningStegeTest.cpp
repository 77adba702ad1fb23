/*
 * Checks the factor LFakt_stege gives for grouped cables, against rows chosen by cable type,
 * spacing and a list index. The Stege helper builds state and input, makes the call and returns
 * the result, and both suites go through it. One suite reads whole counts along complete rows, the
 * other takes single cases with fractions, low counts, free text and other cable types or
 * insulations. The expectations follow the same pattern as for LFakt_Ranna, but without a choice
 * between horizontal and vertical.
 */
#include "factors/AnhopningStege.h"

#include "records/Listindex.h"
#include "tests/factors/Faktorhjalp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dim {
namespace {

// Takes the choices as plain values and puts the cable and insulation types in the state, the
// others in the input. Both are new for each call, so no case depends on an earlier one.
Varde Stege(int isol, int typ, bool utanAvstand, int antsteg, const std::string& luftkab)
{
    Berakningstillstand t;
    t.Isoleringstyp = static_cast<std::int16_t>(isol);
    t.Ledningstyp = static_cast<std::int16_t>(typ);
    Kabelfall in;
    // True means without spacing and becomes option 0; false becomes option 1.
    in.Stegavst = utanAvstand ? 0 : 1;
    in.Antsteg = antsteg;
    in.Luftkab = luftkab;
    // The factor of an earlier calculation must never survive a call.
    Varde SFakt = Gammalt_Varde();
    // The factor is written to the third argument, so the check is on the local variable and not
    // on a field of the state.
    LFakt_stege(t, in, SFakt);
    return SFakt;
}

// One row of a table: multi-core rows list n = 1 to 8 and the last column, single-core
// rows n = 1, 2 and the last column.
struct RadFall {
    // RadFall and AntalFall exist with other fields in the neighbouring tests as well. The unnamed
    // namespace keeps them apart, so they must stay inside it if the tests are linked into one
    // program.
    const char* namn;
    int typ;
    bool utanAvstand;
    // 0 and 1 have their own rows; 2, 7 and -1 are expected to give the same one, so no selection
    // means the last row.
    int antsteg;
    std::vector<double> celler;
};

class LFakt_stege_Rad : public testing::TestWithParam<RadFall> {};

TEST_P(LFakt_stege_Rad, HelaAntalGerRadensCeller)
{
    const RadFall& r = GetParam();
    const auto stege = [&](int n) { return Stege(Isoleringstyp::PVC, r.typ, r.utanAvstand, r.antsteg, std::to_string(n)); };
    // The closing cell is not counted, which gives 8 for multi-core and 2 for single-core. A new
    // row must therefore end with the cell for higher counts.
    const int kolumner = static_cast<int>(r.celler.size()) - 1;
    for (int n = 1; n <= kolumner; ++n) EXPECT_TRUE(ArCell(stege(n), r.celler[n - 1])) << "n = " << n;
    // The first of these is 9 or 3, right after the numbered cells. In Fler_Utan_Index0 the factor
    // drops there from 0.79 for 8 to 0.78 for 9.
    for (int n : {kolumner + 1, 12, 20, 100}) EXPECT_TRUE(ArCell(stege(n), r.celler.back())) << "n = " << n;
}

// The two rows with spacing at index 0 hold nothing but 1, so they say nothing about which column
// was read; index 1 and 2 have to show that. With spacing, the multi-core cells for 6, 7, 8 and
// above are equal, so only the rows without spacing reveal where the last column starts.
INSTANTIATE_TEST_SUITE_P(
    Tabell, LFakt_stege_Rad,
    testing::Values(
        RadFall{"Fler_Utan_Index0", Ledningstyp::Flerledare, true, 0, {1, 0.87, 0.82, 0.8, 0.8, 0.79, 0.79, 0.79, 0.78}},
        RadFall{"Fler_Utan_Index1", Ledningstyp::Flerledare, true, 1, {1, 0.86, 0.8, 0.78, 0.78, 0.76, 0.76, 0.76, 0.73}},
        RadFall{"Fler_Utan_Index2", Ledningstyp::Flerledare, true, 2, {1, 0.85, 0.79, 0.76, 0.76, 0.73, 0.73, 0.73, 0.7}},
        RadFall{"Fler_Utan_Index7", Ledningstyp::Flerledare, true, 7, {1, 0.85, 0.79, 0.76, 0.76, 0.73, 0.73, 0.73, 0.7}},
        RadFall{"Fler_Utan_IndexIngen", Ledningstyp::Flerledare, true, -1, {1, 0.85, 0.79, 0.76, 0.76, 0.73, 0.73, 0.73, 0.7}},
        RadFall{"Fler_Med_Index0", Ledningstyp::Flerledare, false, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        RadFall{"Fler_Med_Index1", Ledningstyp::Flerledare, false, 1, {1, 0.99, 0.98, 0.97, 0.97, 0.96, 0.96, 0.96, 0.96}},
        RadFall{"Fler_Med_Index2", Ledningstyp::Flerledare, false, 2, {1, 0.98, 0.97, 0.96, 0.96, 0.93, 0.93, 0.93, 0.93}},
        RadFall{"Fler_Med_Index7", Ledningstyp::Flerledare, false, 7, {1, 0.98, 0.97, 0.96, 0.96, 0.93, 0.93, 0.93, 0.93}},
        RadFall{"Fler_Med_IndexIngen", Ledningstyp::Flerledare, false, -1, {1, 0.98, 0.97, 0.96, 0.96, 0.93, 0.93, 0.93, 0.93}},
        RadFall{"En_Utan_Index0", Ledningstyp::Enledare_Triangel, true, 0, {1, 0.97, 0.96}},
        RadFall{"En_Utan_Index1", Ledningstyp::Enledare_Triangel, true, 1, {0.98, 0.93, 0.89}},
        RadFall{"En_Utan_Index2", Ledningstyp::Enledare_Triangel, true, 2, {0.97, 0.9, 0.86}},
        RadFall{"En_Utan_Index7", Ledningstyp::Enledare_Triangel, true, 7, {0.97, 0.9, 0.86}},
        RadFall{"En_Utan_IndexIngen", Ledningstyp::Enledare_Triangel, true, -1, {0.97, 0.9, 0.86}},
        RadFall{"En_Med_Index0", Ledningstyp::Enledare_Triangel, false, 0, {1, 1, 1}},
        RadFall{"En_Med_Index1", Ledningstyp::Enledare_Triangel, false, 1, {0.97, 0.95, 0.93}},
        RadFall{"En_Med_Index2", Ledningstyp::Enledare_Triangel, false, 2, {0.96, 0.94, 0.9}},
        RadFall{"En_Med_Index7", Ledningstyp::Enledare_Triangel, false, 7, {0.96, 0.94, 0.9}},
        RadFall{"En_Med_IndexIngen", Ledningstyp::Enledare_Triangel, false, -1, {0.96, 0.94, 0.9}}),
    [](const auto& info) { return std::string(info.param.namn); });

struct AntalFall {
    const char* namn;
    int isol, typ;
    bool utanAvstand;
    int antsteg;
    // The count as typed, so a case can use a comma, a point or a word.
    std::string luftkab;
    double faktor;
};

class LFakt_stege_Antal : public testing::TestWithParam<AntalFall> {};

// Traced for "6,5" at index 1 without spacing: it goes up to 7 and reads 0.76, while the closing
// cell would give 0.73. For single-core at index 0, "2,5" is past the two numbered columns and
// gives 0.96, not the 0.97 of column 2.
TEST_P(LFakt_stege_Antal, GerFaktorn)
{
    const AntalFall& f = GetParam();
    EXPECT_TRUE(ArCell(Stege(f.isol, f.typ, f.utanAvstand, f.antsteg, f.luftkab), f.faktor));
}

// A count below one takes the cell for 1, and for single-core at index 1 that is 0.98, not 1.
// Mineral 105°C skips the table: 20 multi-core cables at index 2 give 1 where the row has 0.7, and
// three single-core circuits give 1 where it has 0.86. Mineral_70 with those same single-core
// choices does give 0.86, so the two mineral types must not be treated alike.
INSTANTIATE_TEST_SUITE_P(
    Fall, LFakt_stege_Antal,
    testing::Values(
        // The rows' own rules for fractions.
        AntalFall{"Fler_Utan_8komma5_SistaKolumnen", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, 0, "8,5", 0.78},
        AntalFall{"Fler_Med_5komma5_SistaKolumnen", Isoleringstyp::PVC, Ledningstyp::Flerledare, false, 2, "5,5", 0.93},
        AntalFall{"En_2komma5_SistaKolumnen", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, true, 0, "2,5", 0.96},
        // No column of their own: the next whole count at or above them.
        AntalFall{"Fler_Utan_2komma5_SomTre", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, 0, "2,5", 0.82},
        AntalFall{"Fler_Utan_6komma5_SomSju", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, 1, "6,5", 0.76},
        AntalFall{"Fler_Utan_5komma5_SomSex", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, 2, "5.5", 0.73},
        AntalFall{"Fler_Med_1komma5_SomTva", Isoleringstyp::PVC, Ledningstyp::Flerledare, false, 1, "1,5", 0.99},
        AntalFall{"Fler_Med_3komma5_SomFyra", Isoleringstyp::PVC, Ledningstyp::Flerledare, false, 2, "3,5", 0.96},
        AntalFall{"En_1komma5_SomTva", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, true, 1, "1,5", 0.93},
        // Below one: the column of one.
        AntalFall{"Fler_0komma5_SomEn", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, 2, "0,5", 1},
        AntalFall{"Fler_Negativt_SomEn", Isoleringstyp::PVC, Ledningstyp::Flerledare, false, 1, "-4", 1},
        AntalFall{"En_Noll_SomEn", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, true, 1, "0", 0.98},
        AntalFall{"En_Negativt_SomEn", Isoleringstyp::PVC, Ledningstyp::Enledare_Plan, false, 2, "-1", 0.96},
        // Text that is not a number reads as 0.
        AntalFall{"Fler_Text_SomEn", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, 0, "abc", 1},
        AntalFall{"En_Text_SomEn", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, true, 2, "x", 0.97},
        // Every cable type but multi-core counts three-phase circuits of single-core cables.
        AntalFall{"Plan_SomEnledare", Isoleringstyp::PVC, Ledningstyp::Enledare_Plan, true, 0, "12", 0.96},
        AntalFall{"Luftledning_SomEnledare", Isoleringstyp::PVC, Ledningstyp::Luftledning_Vagratt, true, 1, "2", 0.93},
        AntalFall{"PEX", Isoleringstyp::PEX_EPR, Ledningstyp::Flerledare, true, 0, "4", 0.8},
        AntalFall{"Mineral70", Isoleringstyp::Mineral_70, Ledningstyp::Enledare_Triangel, true, 2, "3", 0.86},
        // Mineral 105°C is never reduced.
        AntalFall{"Mineral105_Noll", Isoleringstyp::Mineral_105, Ledningstyp::Flerledare, true, 0, "0", 1},
        AntalFall{"Mineral105_Fler_Tjugo", Isoleringstyp::Mineral_105, Ledningstyp::Flerledare, true, 2, "20", 1},
        AntalFall{"Mineral105_En_Tre", Isoleringstyp::Mineral_105, Ledningstyp::Enledare_Triangel, true, 2, "3", 1}),
    [](const auto& info) { return std::string(info.param.namn); });

}  // namespace
}  // namespace dim
