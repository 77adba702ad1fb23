/*
 * Pins the exact text that each number format gives for a Varde, and the whole hundredths read
 * from one. The first test is a table: a row names a format, a value, a decimal sign and the
 * expected text, and formatera turns the row into the matching formatter call. The second test
 * walks a table of its own through Hundradelar and labels a failure with the signed text. Both use
 * the empty value tom, so a change to how an empty value reads shows up in both.
 */
#include "common/Talformer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace dim {
namespace {

// Selects the formatter for a row; a new enumerator needs its own case in formatera, or its rows
// compare against an empty text.
enum class Form { Signed, Generellt, Printat, TreDecimaler };

struct FormFall {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores, as gtest demands.
    const char* namn;
    Form form;
    Varde varde;
    // Has no effect on Signed rows, which still pass ',' so that a text such as "-.25" shows the
    // point staying whatever the region uses.
    char decimaltecken;
    std::string text;
};

std::string formatera(const FormFall& f)
{
    switch (f.form) {
    case Form::Signed: return SignedText(f.varde);
    case Form::Generellt: return GenerelltTal(f.varde, f.decimaltecken);
    case Form::Printat: return PrintatTal(f.varde, f.decimaltecken);
    // This formatter takes a plain double, so the kind is gone before it runs: 0.8f arrives as
    // about 0.800000012 and still gives "0,800", and an empty value arrives as 0.
    case Form::TreDecimaler: return TreDecimaler(f.varde.tal(), f.decimaltecken);
    }
    // Reached only by a value outside the enumeration; no row expects an empty text, so such a row
    // would fail.
    return {};
}

class Talformer : public testing::TestWithParam<FormFall> {};

TEST_P(Talformer, GerExaktText)
{
    // Blanks count in the comparison: a printed 1 is " 1 ", while the signed form of 246 has only
    // the leading blank.
    EXPECT_EQ(formatera(GetParam()), GetParam().text);
}

const Varde tom;
// The cast picks the 16-bit integer kind, which is written without a decimal part.
const Varde heltal(static_cast<std::int16_t>(246));

// The same number may appear under several kinds because the kind sets the digits: a third shows 7
// as a 32-bit float and 15 as a 64-bit one. 12345678.0f has eight digits, one too many, so it
// turns into " 1.234568E+07".
INSTANTIATE_TEST_SUITE_P(
    Fall, Talformer,
    testing::Values(
        // Signed text: '.' always, no zero before the point, 7 or 15 significant digits.
        FormFall{"SignedFlyt32Tiondel", Form::Signed, Varde(0.1f), ',', " .1"},
        FormFall{"SignedFlyt64NegativKvart", Form::Signed, Varde(-0.25), ',', "-.25"},
        FormFall{"SignedFlyt32Tredjedel", Form::Signed, Varde(1.0f / 3.0f), ',', " .3333333"},
        FormFall{"SignedFlyt64Tredjedel", Form::Signed, Varde(1.0 / 3.0), ',', " .333333333333333"},
        FormFall{"SignedHeltal", Form::Signed, heltal, ',', " 246"},
        FormFall{"SignedTextMedKomma", Form::Signed, Varde("82,5"), ',', " 82.5"},
        FormFall{"SignedTom", Form::Signed, tom, ',', " 0"},
        FormFall{"SignedFlyt32Helt", Form::Signed, Varde(80.0f), ',', " 80"},
        FormFall{"SignedFlyt32Decimaler", Form::Signed, Varde(0.94f), ',', " .94"},
        FormFall{"SignedFlyt64Stort", Form::Signed, Varde(1250.5), ',', " 1250.5"},
        FormFall{"SignedFlyt32ForStortForSiffrorna", Form::Signed, Varde(12345678.0f), ',', " 1.234568E+07"},
        FormFall{"SignedOandligt", Form::Signed, Varde(HUGE_VAL), ',', " INF"},
        FormFall{"SignedNegativtOandligt", Form::Signed, Varde(-HUGE_VAL), ',', "-INF"},
        FormFall{"SignedNegativtHeltal", Form::Signed, Varde(static_cast<std::int16_t>(-3)), ',', "-3"},
        // General number format: regional separator, zero before it.
        FormFall{"GenerelltDecimalkomma", Form::Generellt, Varde(2.5), ',', "2,5"},
        FormFall{"GenerelltDecimalpunkt", Form::Generellt, Varde(2.5), '.', "2.5"},
        FormFall{"GenerelltHeltal", Form::Generellt, Varde(static_cast<std::int16_t>(63)), ',', "63"},
        FormFall{"GenerelltHeltFlyt64", Form::Generellt, Varde(246.0), ',', "246"},
        FormFall{"GenerelltFlyt32", Form::Generellt, Varde(2.5f), ',', "2,5"},
        FormFall{"GenerelltTom", Form::Generellt, tom, ',', "0"},
        FormFall{"GenerelltOandligt", Form::Generellt, Varde(HUGE_VAL), ',', "INF"},
        FormFall{"GenerelltNegativt", Form::Generellt, Varde(-1.5), ',', "-1,5"},
        FormFall{"GenerelltStortUtanTusentalsavgransare", Form::Generellt, Varde(12500.0), ',', "12500"},
        // Printed number: sign blank, general format, trailing blank.
        FormFall{"PrintatHeltal", Form::Printat, Varde(static_cast<std::int16_t>(1)), ',', " 1 "},
        FormFall{"PrintatFlyt32Komma", Form::Printat, Varde(0.94f), ',', " 0,94 "},
        FormFall{"PrintatFlyt64Komma", Form::Printat, Varde(0.8), ',', " 0,8 "},
        FormFall{"PrintatNegativt", Form::Printat, Varde(-0.5), ',', "-0,5 "},
        FormFall{"PrintatText", Form::Printat, Varde("3"), ',', " 3 "},
        // Three decimals, rounded.
        FormFall{"TreDecimalerKomma", Form::TreDecimaler, Varde(0.8), ',', "0,800"},
        FormFall{"TreDecimalerFlyt32", Form::TreDecimaler, Varde(0.8f), ',', "0,800"},
        FormFall{"TreDecimalerPunkt", Form::TreDecimaler, Varde(0.8), '.', "0.800"},
        FormFall{"TreDecimalerAvrundas", Form::TreDecimaler, Varde(0.7126), ',', "0,713"},
        FormFall{"TreDecimalerNoll", Form::TreDecimaler, tom, ',', "0,000"},
        FormFall{"TreDecimalerEtt", Form::TreDecimaler, Varde(static_cast<std::int16_t>(1)), ',', "1,000"},
        FormFall{"TreDecimalerNegativNollUtanMinus", Form::TreDecimaler, Varde(-0.0001), ',', "0,000"},
        // Exact ties round away from zero; a double just below a tie rounds down.
        FormFall{"TreDecimalerJamnTreUppat", Form::TreDecimaler, Varde(0.8125), ',', "0,813"},
        FormFall{"TreDecimalerJamnTvaUppat", Form::TreDecimaler, Varde(0.0625), ',', "0,063"},
        FormFall{"TreDecimalerNegativJamnBortFranNoll", Form::TreDecimaler, Varde(-0.0625), ',', "-0,063"},
        FormFall{"TreDecimalerUdda", Form::TreDecimaler, Varde(0.1875), ',', "0,188"},
        FormFall{"TreDecimalerStortJamnt", Form::TreDecimaler, Varde(1048576.0625), ',', "1048576,063"},
        FormFall{"TreDecimalerFlyt32Jamnt", Form::TreDecimaler, Varde(0.8125f), ',', "0,813"},
        FormFall{"TreDecimalerStraxUnderJamnt", Form::TreDecimaler, Varde(1.0005), ',', "1,000"},
        FormFall{"TreDecimalerStraxOverJamnt", Form::TreDecimaler, Varde(2.0005), ',', "2,001"},
        // Sixteen times the largest double is no number; the value itself is still written.
        FormFall{"TreDecimalerStorstaTalet", Form::TreDecimaler, Varde(1.7976931348623157e308), ',',
                 "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878"
                 "171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075"
                 "868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026"
                 "184124858368,000"}),
    [](const auto& info) { return std::string(info.param.namn); });

// Hundredths from the digits the signed text shows: a 32-bit 1.15f is 115, though its binary
// value lies below 1.15; the 16-bit factor "not computed" is 100.
TEST(Hundradelar, AvDeVisadeSiffrorna)
{
    struct {
        Varde v;
        // No value means the number has no exact hundredths to give, as with 0.125, whose third
        // decimal would be lost; that differs from 0, which an empty value gives. The text "0,65"
        // gives none either, although it reads as a number. The largest row, 99999999999999900,
        // lies beyond the integers a double holds exactly, so the result must be built as an
        // integer.
        std::optional<std::int64_t> h;
    } const fall[] = {
        {Varde(0.65), 65},
        {Varde(1.15f), 115},
        {Varde(0.85f), 85},
        {Varde(0.6f), 60},
        {Varde(static_cast<std::int16_t>(1)), 100},
        {Varde(0.0f), 0},
        {tom, 0},
        {Varde(-0.5), -50},
        {Varde(12.0), 1200},
        {Varde(0.1 + 0.2), 30},  // 15 significant digits: ".3"
        {Varde(999999999999999.0), 99999999999999900},
        {Varde(0.125), std::nullopt},
        {Varde(0.8125f), std::nullopt},
        {Varde(1e-5), std::nullopt},
        {Varde(1e15), std::nullopt},  // exponent form
        {Varde(std::nan("")), std::nullopt},
        {Varde(HUGE_VAL), std::nullopt},
        {Varde("0,65"), std::nullopt},
    };
    // The label is the signed text because the hundredths follow its digits: 0.1 + 0.2 shows as "
    // .3" and so gives 30.
    for (const auto& c : fall) EXPECT_EQ(Hundradelar(c.v), c.h) << SignedText(c.v);
}

}  // namespace
}  // namespace dim
