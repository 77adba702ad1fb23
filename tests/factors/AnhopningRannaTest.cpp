/*
 * Checks the factor LFakt_Ranna gives for grouped cables, against rows chosen by cable type,
 * horizontal or vertical placing, spacing and a list index. The Ranna helper turns plain arguments
 * into a state and an input, makes the call and returns the result, and both suites go through it.
 * The first suite reads whole counts along complete rows with PVC. The second holds that layout of
 * rows as given and tries what lies outside it: fractions, counts below one, free text, further
 * cable types and other insulations.
 */
#include "factors/AnhopningRanna.h"

#include "records/Listindex.h"
#include "tests/factors/Faktorhjalp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dim {
namespace {

// Builds the state and the input anew for each call, so the order of the cases does not matter.
// The cable and insulation types go into the state, the remaining choices into the input.
Varde Ranna(int isol, int typ, bool horisont, bool utanAvstand, int antrann, const std::string& luftkab)
{
    Berakningstillstand t;
    // The cast makes the narrowing from int to the 16-bit type explicit; the values passed in are
    // small list constants.
    t.Isoleringstyp = static_cast<std::int16_t>(isol);
    t.Ledningstyp = static_cast<std::int16_t>(typ);
    Kabelfall in;
    // The flags run opposite to the list index: true becomes option 0 and false option 1, here and
    // for the spacing on the next line.
    in.Rannlok = horisont ? 0 : 1;
    in.Rannavst = utanAvstand ? 0 : 1;
    in.Antrann = antrann;
    in.Luftkab = luftkab;
    // The factor of an earlier calculation must never survive a call.
    Varde RFakt = Gammalt_Varde();
    // The result comes back through the third argument, whereas the two ground procedures write
    // theirs into the state. That is why the old value is placed in a local variable.
    LFakt_Ranna(t, in, RFakt);
    return RFakt;
}

// One row of a table: multi-core rows list n = 1 to 8 and the last column, single-core
// rows n = 1, 2 and the last column.
struct RadFall {
    const char* namn;
    int typ;
    bool horisont, utanAvstand;
    // Rows exist for 0, 1 and 2, and the cases with 7 and -1 repeat the numbers of 2. With nothing
    // selected the last row therefore applies, the reverse of the spacing groups for cables in the
    // ground, which fall back to their first row.
    int antrann;
    // A vector, because the two layouts differ in length: nine cells for multi-core, three for
    // single-core. The last cell stands for the counts above the numbered ones and must be
    // present, since the test works out the number of columns from the length.
    std::vector<double> celler;
};

class LFakt_Ranna_Rad : public testing::TestWithParam<RadFall> {};

TEST_P(LFakt_Ranna_Rad, HelaAntalGerRadensCeller)
{
    const RadFall& r = GetParam();
    // Insulation is fixed to PVC here; the suite further down covers the others.
    const auto ranna = [&](int n) { return Ranna(Isoleringstyp::PVC, r.typ, r.horisont, r.utanAvstand, r.antrann, std::to_string(n)); };
    // Leaves out the closing cell: 8 for a multi-core row, 2 for a single-core row.
    const int kolumner = static_cast<int>(r.celler.size()) - 1;
    for (int n = 1; n <= kolumner; ++n) EXPECT_TRUE(ArCell(ranna(n), r.celler[n - 1])) << "n = " << n;
    // Starts at the first count past the numbered cells, 9 or 3, where an error of one in the
    // limit would show. For En_Horisont_Utan_Index0 the counts 1 and 2 give 0.98 and 0.91, and 3,
    // 12, 20 and 100 give 0.87.
    for (int n : {kolumner + 1, 12, 20, 100}) EXPECT_TRUE(ArCell(ranna(n), r.celler.back())) << "n = " << n;
}

// In the multi-core rows 4 and 5 share a factor, and so do 6, 7 and 8. Without spacing the last
// cell is lower still, as in the first row with 0.76 for 8 and 0.73 for 9. With spacing it equals
// the cell for 8, so those rows cannot show where the last column begins. The vertical rows are
// the same for index 1 and 2, which leaves the horizontal ones to tell these two apart.
INSTANTIATE_TEST_SUITE_P(
    Tabell, LFakt_Ranna_Rad,
    testing::Values(
        RadFall{"Fler_Horisont_Utan_Index0", Ledningstyp::Flerledare, true, true, 0, {1, 0.88, 0.82, 0.79, 0.79, 0.76, 0.76, 0.76, 0.73}},
        RadFall{"Fler_Horisont_Utan_Index1", Ledningstyp::Flerledare, true, true, 1, {1, 0.87, 0.8, 0.77, 0.77, 0.73, 0.73, 0.73, 0.68}},
        RadFall{"Fler_Horisont_Utan_Index2", Ledningstyp::Flerledare, true, true, 2, {1, 0.86, 0.79, 0.76, 0.76, 0.71, 0.71, 0.71, 0.66}},
        RadFall{"Fler_Horisont_Utan_Index7", Ledningstyp::Flerledare, true, true, 7, {1, 0.86, 0.79, 0.76, 0.76, 0.71, 0.71, 0.71, 0.66}},
        RadFall{"Fler_Horisont_Utan_IndexIngen", Ledningstyp::Flerledare, true, true, -1, {1, 0.86, 0.79, 0.76, 0.76, 0.71, 0.71, 0.71, 0.66}},
        RadFall{"Fler_Horisont_Med_Index0", Ledningstyp::Flerledare, true, false, 0, {1, 1, 0.98, 0.95, 0.95, 0.91, 0.91, 0.91, 0.91}},
        RadFall{"Fler_Horisont_Med_Index1", Ledningstyp::Flerledare, true, false, 1, {1, 0.99, 0.96, 0.92, 0.92, 0.87, 0.87, 0.87, 0.87}},
        RadFall{"Fler_Horisont_Med_Index2", Ledningstyp::Flerledare, true, false, 2, {1, 0.98, 0.95, 0.91, 0.91, 0.85, 0.85, 0.85, 0.85}},
        RadFall{"Fler_Horisont_Med_Index7", Ledningstyp::Flerledare, true, false, 7, {1, 0.98, 0.95, 0.91, 0.91, 0.85, 0.85, 0.85, 0.85}},
        RadFall{"Fler_Horisont_Med_IndexIngen", Ledningstyp::Flerledare, true, false, -1, {1, 0.98, 0.95, 0.91, 0.91, 0.85, 0.85, 0.85, 0.85}},
        RadFall{"Fler_Vertikal_Utan_Index0", Ledningstyp::Flerledare, false, true, 0, {1, 0.88, 0.82, 0.78, 0.78, 0.73, 0.73, 0.73, 0.72}},
        RadFall{"Fler_Vertikal_Utan_Index1", Ledningstyp::Flerledare, false, true, 1, {1, 0.88, 0.81, 0.76, 0.76, 0.71, 0.71, 0.71, 0.7}},
        RadFall{"Fler_Vertikal_Utan_Index2", Ledningstyp::Flerledare, false, true, 2, {1, 0.88, 0.81, 0.76, 0.76, 0.71, 0.71, 0.71, 0.7}},
        RadFall{"Fler_Vertikal_Utan_IndexIngen", Ledningstyp::Flerledare, false, true, -1, {1, 0.88, 0.81, 0.76, 0.76, 0.71, 0.71, 0.71, 0.7}},
        RadFall{"Fler_Vertikal_Med_Index0", Ledningstyp::Flerledare, false, false, 0, {1, 0.91, 0.89, 0.88, 0.88, 0.87, 0.87, 0.87, 0.87}},
        RadFall{"Fler_Vertikal_Med_Index1", Ledningstyp::Flerledare, false, false, 1, {1, 0.91, 0.88, 0.87, 0.87, 0.85, 0.85, 0.85, 0.85}},
        RadFall{"Fler_Vertikal_Med_Index2", Ledningstyp::Flerledare, false, false, 2, {1, 0.91, 0.88, 0.87, 0.87, 0.85, 0.85, 0.85, 0.85}},
        RadFall{"Fler_Vertikal_Med_IndexIngen", Ledningstyp::Flerledare, false, false, -1, {1, 0.91, 0.88, 0.87, 0.87, 0.85, 0.85, 0.85, 0.85}},
        RadFall{"En_Horisont_Utan_Index0", Ledningstyp::Enledare_Triangel, true, true, 0, {0.98, 0.91, 0.87}},
        RadFall{"En_Horisont_Utan_Index1", Ledningstyp::Enledare_Triangel, true, true, 1, {0.96, 0.87, 0.81}},
        RadFall{"En_Horisont_Utan_Index2", Ledningstyp::Enledare_Triangel, true, true, 2, {0.95, 0.85, 0.78}},
        RadFall{"En_Horisont_Utan_Index7", Ledningstyp::Enledare_Triangel, true, true, 7, {0.95, 0.85, 0.78}},
        RadFall{"En_Horisont_Utan_IndexIngen", Ledningstyp::Enledare_Triangel, true, true, -1, {0.95, 0.85, 0.78}},
        RadFall{"En_Horisont_Med_Index0", Ledningstyp::Enledare_Triangel, true, false, 0, {1, 0.98, 0.96}},
        RadFall{"En_Horisont_Med_Index1", Ledningstyp::Enledare_Triangel, true, false, 1, {0.97, 0.93, 0.89}},
        RadFall{"En_Horisont_Med_Index2", Ledningstyp::Enledare_Triangel, true, false, 2, {0.96, 0.92, 0.86}},
        RadFall{"En_Horisont_Med_Index7", Ledningstyp::Enledare_Triangel, true, false, 7, {0.96, 0.92, 0.86}},
        RadFall{"En_Horisont_Med_IndexIngen", Ledningstyp::Enledare_Triangel, true, false, -1, {0.96, 0.92, 0.86}},
        RadFall{"En_Vertikal_Utan_Index0", Ledningstyp::Enledare_Triangel, false, true, 0, {0.96, 0.86, 0.86}},
        RadFall{"En_Vertikal_Utan_Index1", Ledningstyp::Enledare_Triangel, false, true, 1, {0.95, 0.84, 0.84}},
        RadFall{"En_Vertikal_Utan_Index2", Ledningstyp::Enledare_Triangel, false, true, 2, {0.95, 0.84, 0.84}},
        RadFall{"En_Vertikal_Utan_IndexIngen", Ledningstyp::Enledare_Triangel, false, true, -1, {0.95, 0.84, 0.84}},
        RadFall{"En_Vertikal_Med_Index0", Ledningstyp::Enledare_Triangel, false, false, 0, {1, 0.91, 0.89}},
        RadFall{"En_Vertikal_Med_Index1", Ledningstyp::Enledare_Triangel, false, false, 1, {1, 0.9, 0.86}},
        RadFall{"En_Vertikal_Med_Index2", Ledningstyp::Enledare_Triangel, false, false, 2, {1, 0.9, 0.86}},
        RadFall{"En_Vertikal_Med_IndexIngen", Ledningstyp::Enledare_Triangel, false, false, -1, {1, 0.9, 0.86}}),
    [](const auto& info) { return std::string(info.param.namn); });

// Counts that are not whole counts of a column, the text of the box, other cable types and
// the mineral insulation.
struct AntalFall {
    const char* namn;
    // Unlike the rows above, a case here also states the insulation, since one of them switches
    // the reduction off.
    int isol, typ;
    bool horisont, utanAvstand;
    int antrann;
    // Kept as the text of the box and not as a number, so that a case can hold a decimal comma, a
    // word or a number followed by a word.
    std::string luftkab;
    double faktor;
};

class LFakt_Ranna_Antal : public testing::TestWithParam<AntalFall> {};

// A fraction goes up to the next whole count, and past the last numbered column it takes the
// closing cell. With index 1, "7,01" becomes 8 and reads 0.73, while the closing cell would be
// 0.68. For single-core, "2,5" is already past column 2 and gives 0.87.
TEST_P(LFakt_Ranna_Antal, GerFaktorn)
{
    const AntalFall& f = GetParam();
    // Counts below one read the column of one, which is not the same as no reduction: single-core,
    // horizontal, without spacing at index 0 gives 0.98 for "0". In the ground, by contrast, a
    // count below two gives a plain 1.
    EXPECT_TRUE(ArCell(Ranna(f.isol, f.typ, f.horisont, f.utanAvstand, f.antrann, f.luftkab), f.faktor));
}

// Some cases tell more than others. "3 st" gives 0.82, the cell for 3, so the leading number is
// read and the rest ignored. For mineral 105°C, 20 multi-core cables at index 2 must give 1 where
// the table has 0.66, and three single-core circuits must give 1 where it has 0.84. Its case with
// "0" would give 1 from the table as well. Mineral_70 is the counterpart: it does use the table,
// with 0.82 for three cables.
INSTANTIATE_TEST_SUITE_P(
    Fall, LFakt_Ranna_Antal,
    testing::Values(
        // The rows' own rules for fractions.
        AntalFall{"Fler_Utan_8komma5_SistaKolumnen", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, true, 0, "8,5", 0.73},
        AntalFall{"Fler_Med_5komma5_SistaKolumnen", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, false, 0, "5,5", 0.91},
        AntalFall{"En_Horisont_2komma5_SistaKolumnen", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, true, true, 0, "2,5", 0.87},
        AntalFall{"En_Vertikal_Utan_1komma5_SistaKolumnen", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, false, true, 0, "1,5", 0.86},
        // No column of their own: the next whole count at or above them.
        AntalFall{"Fler_Utan_2komma5_SomTre", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, true, 0, "2,5", 0.82},
        AntalFall{"Fler_Utan_6komma5_SomSju", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, true, 0, "6.5", 0.76},
        AntalFall{"Fler_Utan_7komma01_SomAtta", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, true, 1, "7,01", 0.73},
        AntalFall{"Fler_Med_4komma5_SomFem", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, false, 1, "4,5", 0.92},
        AntalFall{"Fler_Med_1komma5_SomTva", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, false, 0, "1,5", 1},
        AntalFall{"Fler_Vertikal_Med_2komma2_SomTre", Isoleringstyp::PVC, Ledningstyp::Flerledare, false, false, 1, "2,2", 0.88},
        AntalFall{"En_Horisont_1komma5_SomTva", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, true, true, 0, "1,5", 0.91},
        AntalFall{"En_Vertikal_Med_1komma5_SomTva", Isoleringstyp::PVC, Ledningstyp::Enledare_Plan, false, false, 2, "1,5", 0.9},
        // Below one: the column of one.
        AntalFall{"Fler_0komma5_SomEn", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, true, 2, "0,5", 1},
        AntalFall{"Fler_Noll_SomEn", Isoleringstyp::PVC, Ledningstyp::Flerledare, false, true, 0, "0", 1},
        AntalFall{"Fler_Negativt_SomEn", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, true, 0, "-2", 1},
        AntalFall{"En_Noll_SomEn", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, true, true, 0, "0", 0.98},
        AntalFall{"En_Vertikal_Utan_0komma5_SomEn", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, false, true, 1, "0,5", 0.95},
        AntalFall{"En_Negativt_SomEn", Isoleringstyp::PVC, Ledningstyp::Enledare_Plan, true, false, 2, "-1,5", 0.96},
        // Text that is not a number reads as 0.
        AntalFall{"Fler_Text_SomEn", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, true, 1, "abc", 1},
        AntalFall{"En_Text_SomEn", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, true, true, 1, "abc", 0.96},
        AntalFall{"En_TomText_SomEn", Isoleringstyp::PVC, Ledningstyp::Enledare_Triangel, true, false, 1, "", 0.97},
        AntalFall{"Fler_TalMedText", Isoleringstyp::PVC, Ledningstyp::Flerledare, true, true, 0, "3 st", 0.82},
        // Every cable type but multi-core counts three-phase circuits of single-core cables.
        AntalFall{"Plan_SomEnledare", Isoleringstyp::PVC, Ledningstyp::Enledare_Plan, true, true, 0, "3", 0.87},
        AntalFall{"Hangspiral_SomEnledare", Isoleringstyp::PVC, Ledningstyp::Hangspiral_ALUS, true, true, 0, "10", 0.87},
        AntalFall{"Luftledning_SomEnledare", Isoleringstyp::PVC, Ledningstyp::Luftledning_Lodratt, true, true, 0, "2", 0.91},
        // The other insulations use the tables.
        AntalFall{"PEX", Isoleringstyp::PEX_EPR, Ledningstyp::Flerledare, true, true, 0, "3", 0.82},
        AntalFall{"Mineral70", Isoleringstyp::Mineral_70, Ledningstyp::Flerledare, true, true, 0, "3", 0.82},
        AntalFall{"Oisolerad", Isoleringstyp::Oisolerad, Ledningstyp::Enledare_Triangel, true, true, 0, "3", 0.87},
        // Mineral 105°C is never reduced.
        AntalFall{"Mineral105_Noll", Isoleringstyp::Mineral_105, Ledningstyp::Flerledare, true, true, 0, "0", 1},
        AntalFall{"Mineral105_Fler_Tjugo", Isoleringstyp::Mineral_105, Ledningstyp::Flerledare, true, true, 2, "20", 1},
        AntalFall{"Mineral105_En_Tre", Isoleringstyp::Mineral_105, Ledningstyp::Enledare_Triangel, false, true, 1, "3", 1},
        AntalFall{"Mineral105_Brak", Isoleringstyp::Mineral_105, Ledningstyp::Flerledare, true, true, 0, "2,5", 1}),
    [](const auto& info) { return std::string(info.param.namn); });

}  // namespace
}  // namespace dim
