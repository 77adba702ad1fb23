// Cells that look alike but are saved differently: composed for matching, and shown in
// messages so that the difference can be seen.
#include "cablelist/Celltext.h"
#include "cablelist/Nfc.h"

#include <gtest/gtest.h>

#include <string>

namespace dim::test {
namespace {

// Runs two text functions over tables of exact bytes: Nfc, expected to join a letter with the
// combining mark after it, and Synlig, expected to spell out invisible characters as U+ codes and
// broken bytes as \x codes. Both tables use this one case type, whose name also names the
// generated test.
struct Fall {
    const char* namn;
    std::string in, ut;
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.namn; }

class NfcFall : public testing::TestWithParam<Fall> {};

TEST_P(NfcFall, SattsSamman) { EXPECT_EQ(Nfc(GetParam().in), GetParam().ut); }

// In the first case o followed by CC 88 (U+0308) becomes the single letter ö. A lone CC at the end
// is half a mark and must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Fall, NfcFall,
    testing::Values(Fall{"SvenskaBokstaver", "stro\xCC\x88m A\xCC\x8A a\xCC\x8A A\xCC\x88 a\xCC\x88 O\xCC\x88",
                         "ström Å å Ä ä Ö"},
                    Fall{"RedanSammansatt", "ström Å", "ström Å"},
                    Fall{"AndraLatinska", "e\xCC\x81 u\xCC\x88 n\xCC\x83 c\xCC\xA7 s\xCC\x8C z\xCC\x8C", "é ü ñ ç š ž"},
                    // No composed letter exists: left as it was, and so is a mark with no letter before it.
                    Fall{"IngenSammansattning", "q\xCC\x88 \xCC\x88x", "q\xCC\x88 \xCC\x88x"},
                    Fall{"MarkISlutet", "o\xCC", "o\xCC"}, Fall{"Tom", "", ""}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.namn); });

class SynligFall : public testing::TestWithParam<Fall> {};

TEST_P(SynligFall, VisarDetOsynliga) { EXPECT_EQ(Synlig(GetParam().in), GetParam().ut); }

// The byte order mark stands in a literal of its own because the B after it would be read as
// another hex digit. The explicit length 4 keeps the text after the zero byte, which would
// otherwise end the string at a.
INSTANTIATE_TEST_SUITE_P(Fall, SynligFall,
                         testing::Values(Fall{"Byteordningsmarke",
                                              "\xEF\xBB\xBF"
                                              "Beteckning",
                                              "U+FEFFBeteckning"},
                                         Fall{"NollbreddOchHardaMellanslag", "a\u200Bb\u00A0c\u202Fd\u2060e",
                                              "aU+200BbU+00A0cU+202FdU+2060e"},
                                         Fall{"Styrtecken", std::string("a\0b\x7F", 4), "aU+0000bU+007F"},
                                         Fall{"SynligaTeckenBlir", "Förläggning 0,5 m² – ”x”",
                                              "Förläggning 0,5 m² – ”x”"},
                                         Fall{"TrasigaByte", "l\xE5ng\xC3", "l\\xE5ng\\xC3"}),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.namn); });

}  // namespace
}  // namespace dim::test
