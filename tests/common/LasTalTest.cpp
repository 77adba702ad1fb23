#include "common/LasTal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace dim {
namespace {

struct LasTalFall {
    const char* namn;
    std::string text;
    double varde;
};

class LasTalTabell : public testing::TestWithParam<LasTalFall> {};

TEST_P(LasTalTabell, LaserTalet)
{
    EXPECT_DOUBLE_EQ(Las_Tal(GetParam().text), GetParam().varde) << "text: \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Fall, LasTalTabell,
    testing::Values(
        LasTalFall{"Decimalkomma", "2,5", 2.5},
        LasTalFall{"Decimalpunkt", "2.5", 2.5},
        LasTalFall{"KommaForst", ",5", 0.5},
        LasTalFall{"KommaSist", "5,", 5},
        LasTalFall{"Negativt", "-0,25", -0.25},
        LasTalFall{"PlusTecken", "+7", 7},
        LasTalFall{"AndraKommatStopparLasningen", "1,5,3", 1.5},
        LasTalFall{"KommaOchPunktStopparVidPunkten", "1,5.3", 1.5},
        LasTalFall{"Exponent", "1,5e2", 150},
        LasTalFall{"ExponentStortE", "2E3", 2000},
        LasTalFall{"ExponentD", "1,5D2", 150},
        LasTalFall{"NegativExponent", "25e-1", 2.5},
        LasTalFall{"ExponentUtanSiffrorArText", "12e", 12},
        LasTalFall{"Tom", "", 0},
        LasTalFall{"BaraText", "abc", 0},
        LasTalFall{"TalMedText", "12abc", 12},
        LasTalFall{"TalMedEnhet", "2,5 A", 2.5},
        LasTalFall{"BlankaMellanSiffror", " 1 000,5", 1000.5},
        LasTalFall{"TabbarOchRadbrytningar", "\t1\n2", 12},
        LasTalFall{"BaraBlanka", "   ", 0},
        LasTalFall{"VagnreturStopparLasningen", "1\r2", 1},
        LasTalFall{"BaraTecken", "-", 0},
        LasTalFall{"BaraKomma", ",", 0},
        LasTalFall{"HexadecimaltLasesSomNoll", "0x1A", 0},
        LasTalFall{"ManySiffror", "123456789012345678901234567890", 1.2345678901234568e29},
        LasTalFall{"Overflode", "1e999", HUGE_VAL},
        LasTalFall{"Underflode", "1e-999", 0}),
    [](const auto& info) { return std::string(info.param.namn); });

TEST(LasTal, NullVardeGerNoll)
{
    EXPECT_EQ(Las_Tal(static_cast<const char*>(nullptr)), 0.0);
}

// The first comma may stand anywhere in a text of any length.
TEST(LasTal, KommaLangtInITextenLases)
{
    std::string lang(40000, ' ');
    lang += "3,25";
    EXPECT_DOUBLE_EQ(Las_Tal(lang), 3.25);
}

// Whatever the C library's locale (the test program takes it from the environment), a
// point and a comma both read as the decimal separator.
TEST(LasTal, OberoendeAvCBiblioteketsLocale)
{
    EXPECT_DOUBLE_EQ(Las_Tal("0.8"), 0.8);
    EXPECT_DOUBLE_EQ(Las_Tal("0,8"), 0.8);
}

// Every number reads as the correctly rounded double of its digits, short or long, with or
// without a power of ten: the same bits as std::from_chars gives for the same number written
// with a point. A fixed seed and count keep the run repeatable.
TEST(LasTal, LikaMedFromCharsForSlumpadeTal)
{
    std::mt19937_64 slump(20261218);
    std::uniform_int_distribution<int> antal_siffror(1, 20), siffra(0, 9), exponent(-40, 40), val(0, 3);
    for (int fall = 0; fall < 20000; ++fall) {
        std::string heltal, decimaler;
        for (int i = antal_siffror(slump); i > 0; --i) heltal += static_cast<char>('0' + siffra(slump));
        if (val(slump) != 0)
            for (int i = antal_siffror(slump); i > 0; --i) decimaler += static_cast<char>('0' + siffra(slump));
        const std::string tiopotens = val(slump) == 0 ? "e" + std::to_string(exponent(slump)) : "";
        const std::string punkt = heltal + (decimaler.empty() ? "" : "." + decimaler) + tiopotens;
        const std::string komma = heltal + (decimaler.empty() ? "" : "," + decimaler) + tiopotens;
        double forvantat = 0;
        std::from_chars(punkt.data(), punkt.data() + punkt.size(), forvantat);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Las_Tal(komma)), std::bit_cast<std::uint64_t>(forvantat)) << komma;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Las_Tal(punkt)), std::bit_cast<std::uint64_t>(forvantat)) << punkt;
    }
}

}  // namespace
}  // namespace dim
