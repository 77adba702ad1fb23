// The cells of the number boxes as a Swedish spreadsheet writes them: thousands marks read as
// one number, and a cell the window would frame in red is the row's error, never some other
// number sized without a word.
#include "tests/cablelist/Listfall.h"

#include <string>

namespace dim::test {
namespace {

// Kept as separate strings because a hex escape takes every hex digit that follows: written
// straight into "1\xC2\xA0250", the digits 250 would become part of the escape. The bytes are
// UTF-8 for U+00A0, and below for U+202F.
const std::string Nbsp = "\xC2\xA0";
const std::string Smal = "\xE2\x80\xAF";

// The sizing's own columns; the input cell itself is written back as read.
std::string resultat(const Utlista& ut)
{
    // The bar after each value keeps neighbouring columns apart, so that a value moved from one
    // column to the next cannot give an equal string. The error column is included, so a refused
    // row also differs from a sized one.
    std::string r;
    for (const char* k :
         {"Strömvärde", "Förläggningssätt", "Reduktionsfaktor", "Resultat", "Skyddets inställning", "Fel"})
        r += ut.cell(0, k) + "|";
    return r;
}

TEST(Talceller, TusentalsmarkeLasesSomEttTal)
{
    // The yardstick for the loop below. It must differ from the result for 1, otherwise a cell cut
    // short at its mark would pass unnoticed, so the test stops there if they are equal.
    const std::string vanligt = resultat(
        Dimensionera(Lista({{"Sida", "area"}, {"Area eller inställning", "1250"}, {"Skydd", "Effektbrytare"}})));
    // Read up to the mark, the cell would be 1 A.
    ASSERT_NE(vanligt, resultat(Dimensionera(
                           Lista({{"Sida", "area"}, {"Area eller inställning", "1"}, {"Skydd", "Effektbrytare"}}))));
    // One element is wrapped in std::string because a braced list in a range-for needs a single
    // element type. The last cell adds a zero decimal, which must leave the number at 1250.
    for (const std::string& cell :
         {"1" + Nbsp + "250", "1" + Smal + "250", std::string("1 250"), "1" + Nbsp + "250,0"}) {
        const Utlista ut =
            Dimensionera(Lista({{"Sida", "area"}, {"Area eller inställning", cell}, {"Skydd", "Effektbrytare"}}));
        EXPECT_EQ(resultat(ut), vanligt) << cell;
        EXPECT_EQ(ut.cell(0, "Area eller inställning"), cell) << "the cell is written back as read";
    }
}

// One refused cell: the column it stands in, its text, and the whole error message expected,
// compared exactly.
struct Felfall {
    const char* kolumn;
    std::string cell;
    std::string fel;
};

TEST(Talceller, CellSomFonstretMarkerarArEttFel)
{
    // Three kinds of refusal: no number above 0, a number with two readings, and a count that is
    // not a whole number from 1. In the fifth case only two digits follow the mark, so 1 and 25
    // are not joined to 125, and the message spells the invisible mark as U+00A0. A point or comma
    // before exactly three digits is refused as ambiguous: 12,500 may be 12500 or 12,5.
    const Felfall fall[] = {
        {"Area eller inställning", "x", "Area eller inställning: ”x” är inget tal större än 0."},
        {"Area eller inställning", "2,5 mm", "Area eller inställning: ”2,5 mm” är inget tal större än 0."},
        {"Area eller inställning", "0", "Area eller inställning: ”0” är inget tal större än 0."},
        {"Area eller inställning", "-16", "Area eller inställning: ”-16” är inget tal större än 0."},
        {"Area eller inställning", "1" + Nbsp + "25", "Area eller inställning: ”1U+00A025” är inget tal större än 0."},
        {"Area eller inställning", "1.000",
         "Area eller inställning: ”1.000” kan läsas både som 1000 och som 1; skriv talet utan tusentalsavgränsare "
         "eller med färre decimaler."},
        {"Area eller inställning", "12,500",
         "Area eller inställning: ”12,500” kan läsas både som 12500 och som 12,5; skriv talet utan "
         "tusentalsavgränsare eller med färre decimaler."},
        {"Parallella", "2,5", "Parallella: ”2,5” är inget heltal, 1 eller fler."},
        {"Parallella", "0", "Parallella: ”0” är inget heltal, 1 eller fler."},
        {"Parallella", "-1", "Parallella: ”-1” är inget heltal, 1 eller fler."},
        {"Parallella", "x", "Parallella: ”x” är inget heltal, 1 eller fler."},
        {"Anhopning luft", "1,5", "Anhopning luft: ”1,5” är inget heltal, 1 eller fler."},
        {"Anhopning mark", "två", "Anhopning mark: ”två” är inget heltal, 1 eller fler."},
        {"Anhopning rör", "0", "Anhopning rör: ”0” är inget heltal, 1 eller fler."},
    };
    for (const Felfall& f : fall) {
        // A fresh result for each case, so the count of 1 below comes from this row alone.
        Listresultat res;
        const Utlista ut = Dimensionera(Lista({{"Beteckning", "K1"}, {f.kolumn, f.cell}}), &res);
        EXPECT_EQ(ut.cell(0, "Fel"), f.fel) << f.cell;
        EXPECT_EQ(ut.cell(0, "Resultat"), "") << f.cell << ": a refused row is not sized";
        EXPECT_EQ(res.felrader, 1) << f.cell;
    }
}

TEST(Talceller, GodtagnaCellerDimensioneras)
{
    // The near neighbours of the refused cells. 0,500 also has three decimals but passes, unlike
    // 12,500, since a leading 0 does not begin a thousands group. 1,5e1 is read with its exponent,
    // and [] passes in both columns although it is no number.
    const Celler godtagna[] = {
        {{"Area eller inställning", "2,5"}},
        {{"Area eller inställning", "0,500"}},
        {{"Area eller inställning", "1000"}},
        {{"Area eller inställning", "1,5e1"}},
        {{"Area eller inställning", "[]"}},
        {{"Parallella", "2"}},
        {{"Parallella", "2,0"}},
        {{"Parallella", "[]"}},
        {{"Anhopning luft", "3"}},
    };
    for (const Celler& c : godtagna) {
        // Each row holds a single cell and leaves the other columns out, so an error can only come
        // from that cell or the defaults, and front() names it in the failure text.
        const Utlista ut = Dimensionera(Lista(c));
        EXPECT_EQ(ut.cell(0, "Fel"), "") << c.front().second;
    }
    // "2,0" cables are two: the same result as "2".
    EXPECT_EQ(resultat(Dimensionera(Lista({{"Parallella", "2,0"}}))),
              resultat(Dimensionera(Lista({{"Parallella", "2"}}))));
}

}  // namespace
}  // namespace dim::test
