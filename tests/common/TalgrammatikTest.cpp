/*
 * Checks how number texts are scanned and how doubles are written back with a given number of
 * decimals. A table pairs texts with what Las_Strikt_Tal should give in two forms, Ruta and
 * Decimaltal, and random texts then tie both forms to Las_Tal and Skanna_Tal. Further tests cover
 * thousands marks, which are no-break spaces between digit groups, and separators that could be
 * read as such marks. The last tests round with Med_Decimaler and read the result back through
 * Las_Tal, so formatting is also checked against scanning.
 */
#include "common/LasTal.h"
#include "common/Talformer.h"
#include "common/Talgrammatik.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace dim {
namespace {

const std::string Nbsp = "\xC2\xA0";
const std::string Smal = "\xE2\x80\xAF";  // narrow no-break space

// An empty optional means that the form must refuse the text, which differs from reading it as 0.
struct StriktFall {
    const char* namn;
    std::string text;
    std::optional<double> ruta;        // Talform::Ruta
    std::optional<double> decimaltal;  // Talform::Decimaltal
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in StriktFall's namespace; a
// failure then shows the case's name rather than the struct's bytes.
void PrintTo(const StriktFall& f, std::ostream* os) { *os << f.namn; }

class StriktaFormer : public testing::TestWithParam<StriktFall> {};

TEST_P(StriktaFormer, TarSinaTalOchInteAndra)
{
    const StriktFall& f = GetParam();
    EXPECT_EQ(Las_Strikt_Tal(f.text, Talform::Ruta), f.ruta) << f.text;
    EXPECT_EQ(Las_Strikt_Tal(f.text, Talform::Decimaltal), f.decimaltal) << f.text;
}

const std::optional<double> inget;

// Ruta takes blanks between digits and a power of ten, so "1 000,5" is 1000.5 there and refused as
// Decimaltal. Decimaltal alone takes no-break spaces, and then strictly: one to three digits
// first, exactly three in each later group, no mark among the decimals. Hence "1250" + Nbsp +
// "000" is refused by both.
INSTANTIATE_TEST_SUITE_P(
    Fall, StriktaFormer,
    testing::Values(StriktFall{"Heltal", "25", 25, 25}, StriktFall{"Decimalkomma", "2,5", 2.5, 2.5},
                    StriktFall{"Decimalpunkt", "2.5", 2.5, 2.5}, StriktFall{"KommaForst", ",5", 0.5, 0.5},
                    StriktFall{"KommaSist", "5,", 5, 5}, StriktFall{"Tecken", "-0,25", -0.25, -0.25},
                    StriktFall{"Plustecken", "+7", 7, 7}, StriktFall{"BlankaRunt", " \t7 \n", 7, 7},
                    StriktFall{"BlankaInuti", "1 000,5", 1000.5, inget},
                    StriktFall{"BlankEfterTecken", "- 5", -5, inget}, StriktFall{"Exponent", "1,5e2", 150, inget},
                    StriktFall{"ExponentMedBlankor", "1 e 2", 100, inget},
                    StriktFall{"ExponentUtanSiffror", "12e", inget, inget},
                    StriktFall{"TextEfter", "2,5 A", inget, inget}, StriktFall{"TvaKomman", "1,5,3", inget, inget},
                    StriktFall{"BaraTecken", "-", inget, inget}, StriktFall{"BaraKomma", ",", inget, inget},
                    StriktFall{"Tom", "", inget, inget}, StriktFall{"BaraBlanka", "  ", inget, inget},
                    StriktFall{"Vagnretur", "1\r", inget, inget}, StriktFall{"Oandligt", "1e999", inget, inget},
                    StriktFall{"TrehundratioSiffror", "1" + std::string(309, '0'), inget, inget},
                    // A Swedish spreadsheet's thousands separator in a cell.
                    StriktFall{"GrupperatMedHardBlank", "1" + Nbsp + "250", inget, 1250},
                    StriktFall{"GrupperatMedSmalBlank", "12" + Smal + "500" + Smal + "000,5", inget, 12500000.5},
                    StriktFall{"GrupperatNegativt", "-1" + Nbsp + "250", inget, -1250},
                    StriktFall{"GruppForKort", "1" + Nbsp + "25", inget, inget},
                    StriktFall{"GruppForLang", "1" + Nbsp + "2500", inget, inget},
                    StriktFall{"ForstaGruppenForLang", "1250" + Nbsp + "000", inget, inget},
                    StriktFall{"MarkeIDecimalerna", "1,250" + Nbsp + "000", inget, inget},
                    StriktFall{"MarkeSist", "1" + Nbsp, inget, inget},
                    StriktFall{"MarkeForst", Nbsp + "250", inget, inget}),
    [](const auto& info) { return std::string(info.param.namn); });

// The window's lenient reading is the same scan: a number followed by anything is its
// leading number, and a strict form that takes the text reads the very same double.
TEST(Talgrammatik, StriktaFormerLaserSammaTalSomLasTal)
{
    // The seed fixes the engine's sequence, but how a distribution maps it to values is up to the
    // standard library.
    std::mt19937_64 slump(4711);
    // No no-break space belongs here: Decimaltal reads 1250 from a grouped text where Las_Tal
    // stops at 1, so the comparison below would fail.
    const char delar[] = {'0', '1', '5', '9', ',', '.', '-', '+', ' ', 'e', 'x'};
    // Both bounds are inclusive and the array has no terminating zero, so the last index is sizeof
    // delar - 1, here 10.
    std::uniform_int_distribution<std::size_t> del(0, sizeof delar - 1), langd(1, 12);
    for (int fall = 0; fall < 20000; ++fall) {
        std::string text;
        for (std::size_t i = langd(slump); i > 0; --i) text += delar[del(slump)];
        const double lenient = Las_Tal(text);
        for (Talform form : {Talform::Ruta, Talform::Decimaltal}) {
            if (const std::optional<double> v = Las_Strikt_Tal(text, form)) {
                // Comparing bits also tells -0.0 from 0.0, which == would treat as equal.
                ASSERT_EQ(std::bit_cast<std::uint64_t>(*v), std::bit_cast<std::uint64_t>(lenient)) << text;
            }
        }
        EXPECT_EQ(Skanna_Tal(text).varde, lenient) << text;
    }
}

TEST(Talgrammatik, LenientLasningStopparVidHardBlank)
{
    EXPECT_EQ(Las_Tal("1" + Nbsp + "250"), 1);
    // The second argument lets the scan pass the mark, giving 1250 instead of 1.
    EXPECT_EQ(Skanna_Tal("1" + Nbsp + "250", true).varde, 1250);
}

TEST(Talgrammatik, TusentalsmarkenTasBortBaraUrEttGrupperatTal)
{
    EXPECT_EQ(Utan_Tusentalsmarken("1" + Nbsp + "250"), "1250");
    EXPECT_EQ(Utan_Tusentalsmarken("1" + Smal + "250" + Nbsp + "000,75"), "1250000,75");
    EXPECT_EQ(Utan_Tusentalsmarken(" 1" + Nbsp + "250 "), " 1250 ");
    // The elements are spelled as std::string because a braced list in a range-for needs one
    // common type. An ordinary space, as in "1 250", is no thousands mark and stays.
    for (const std::string& oforandrad :
         {"1" + Nbsp + "25", "K" + Nbsp + "250", std::string("1 250"), std::string("12,5"), std::string()})
        EXPECT_EQ(Utan_Tusentalsmarken(oforandrad), oforandrad);
}

TEST(Talgrammatik, KanVaraTusental)
{
    // One to three digits, not a lone 0, then a separator and exactly three digits: "1,000" may
    // mean 1 or 1000. An exponent, as in "1,000e2", settles it as a decimal.
    for (const char* ja : {"1.000", "1,000", "12,500", "999.999", "-1,000"})
        EXPECT_TRUE(Kan_Vara_Tusental(Skanna_Tal(ja, true))) << ja;
    for (const char* nej : {"0,500", "1000", "1,00", "1,0000", "1234,000", "1,000e2", "2,5"})
        EXPECT_FALSE(Kan_Vara_Tusental(Skanna_Tal(nej, true))) << nej;
}

struct DecimalFall {
    double varde;
    int decimaler;
    const char* text;
};

// A value exactly halfway rounds away from zero in every form; everything else rounds to the
// nearest, decided by the exact binary value (2,675 is a little below its decimal text).
TEST(Med_Decimaler, HalvvagsBortFranNollAnnarsNarmast)
{
    // 0.0625 is exactly 1/16, a true tie, and goes up to 0,063, while 9.95 is stored just below
    // its text and gives 9,9. A result that rounds to zero loses its minus sign. At
    // 281474976710656.0625, multiplying by 1000 in double would lose the tie, as doubles of that
    // size lie 32 apart.
    const DecimalFall fall[] = {
        {0.0625, 3, "0,063"},
        {-0.0625, 3, "-0,063"},
        {0.125, 2, "0,13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {1.25, 1, "1,3"},
        {9.95, 1, "9,9"},
        {2.675, 2, "2,67"},
        {99.5, 0, "100"},
        {9.995, 2, "9,99"},
        {0.9995, 3, "1,000"},
        {999.9375, 3, "999,938"},
        {9.875, 2, "9,88"},
        {99.875, 2, "99,88"},
        {9.96875, 4, "9,9688"},
        {0.99999, 2, "1,00"},
        {-0.0001, 3, "0,000"},
        {-0.4, 0, "0"},
        {1e20, 1, "100000000000000000000,0"},
        {281474976710656.0625, 3, "281474976710656,063"},
        {0.0, 2, "0,00"},
        {653.5, 0, "654"},
        {HUGE_VAL, 2, "INF"},
        {-HUGE_VAL, 0, "-INF"},
        {NAN, 1, "NaN"},
    };
    for (const DecimalFall& f : fall) EXPECT_EQ(Med_Decimaler(f.varde, f.decimaler, ','), f.text) << f.varde;
    EXPECT_EQ(Med_Decimaler(0.0625, 3, '.'), "0.063");
    // The largest double has 309 digits before the separator, so the result's length cannot be
    // assumed small.
    EXPECT_EQ(Med_Decimaler(1.7976931348623157e308, 0, ',').size(), 309u);
}

// The factor's three decimals and the conditions' decimals are one formatter.
TEST(Med_Decimaler, TreDecimalerHelaOchEnDecimalArSammaAvrundning)
{
    std::mt19937_64 slump(20261218);
    std::uniform_int_distribution<int> sextondelar(-20000, 20000);
    for (int fall = 0; fall < 5000; ++fall) {
        // Sixteenths are exact in binary, and an odd numerator gives four decimals ending in 5, so
        // about half the values are ties at three decimals.
        const double v = sextondelar(slump) / 16.0;
        ASSERT_EQ(TreDecimaler(v, ','), Med_Decimaler(v, 3, ',')) << v;
        ASSERT_EQ(Hela(v), Med_Decimaler(v, 0, ',')) << v;
        const std::string en = Med_Decimaler(v, 1, ',');
        // En_Decimal drops a zero decimal: 2.0 becomes "2" where Med_Decimaler gives "2,0", while
        // 2.5 stays "2,5".
        ASSERT_EQ(En_Decimal(v, ','), en.ends_with(",0") ? en.substr(0, en.size() - 2) : en) << v;
        // The value read back lies within half a step, and a tie lies further from zero.
        const double tillbaka = Las_Tal(Med_Decimaler(v, 3, ','));
        ASSERT_LE(std::fabs(tillbaka - v), 0.0005 + 1e-9) << v;
        // The margin covers the error of reading back at up to 1250. For 0.0625 the text 0,063
        // lies 0.0005 away, so it counts as a tie and must exceed 0.0625 in size.
        if (std::fabs(std::fabs(tillbaka - v) - 0.0005) < 1e-12) {
            ASSERT_GT(std::fabs(tillbaka), std::fabs(v)) << v;
        }
    }
}

}  // namespace
}  // namespace dim
