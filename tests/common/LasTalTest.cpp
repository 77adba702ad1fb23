#include "common/LasTal.h"

#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace dim
