// The encodings a Swedish spreadsheet saves: UTF-8 as it is, Windows-1252 read as UTF-8
// with a byte order mark, UTF-16 and bytes that are no character refused.
#include "cablelist/Csv.h"
#include "cablelist/Teckenkodning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace dim::test {
namespace {

// A source that hands out at most a few bytes at a time, as a pipe may.
class Bitvis : public Kalla {
public:
    Bitvis(std::string text, std::size_t bit) : text_(std::move(text)), bit_(bit) {}
    std::optional<std::size_t> las(char* buf, std::size_t n, std::string&) override
    {
        const std::size_t m = text_.copy(buf, std::min(n, bit_), plats_);
        plats_ += m;
        return m;
    }
    bool tillbaka(std::string&) override
    {
        plats_ = 0;
        return true;
    }

private:
    std::string text_;
    std::size_t bit_, plats_ = 0;
};

std::string allt(Kalla& k)
{
    std::string ut, fel;
    char buf[5];
    while (const std::optional<std::size_t> n = k.las(buf, sizeof buf, fel)) {
        if (*n == 0) break;
        ut.append(buf, *n);
    }
    return ut;
}

std::optional<Teckenkodning> kodning(const std::string& text, std::string& fel)
{
    Textkalla k(text);
    return Avgor_Teckenkodning(k, fel);
}

TEST(Teckenkodning, AvgorsAvHelaFilen)
{
    const struct {
        const char* namn;
        std::string text;
        Teckenkodning kodning;
    } fall[] = {
        {"Ascii", "Beteckning\nK1\n", Teckenkodning::Utf8},
        {"Utf8", "Beteckning\nBelysning g\xC3\xA5rd\n", Teckenkodning::Utf8},
        {"Tom", "", Teckenkodning::Utf8},
        {"Windows1252", "Beteckning\nBelysning g\xE5rd\n", Teckenkodning::Windows1252},
        {"Windows1252SistIFilen", "Beteckning\nK\xE5\xE4\xF6", Teckenkodning::Windows1252},
        {"Windows1252MedEuroOchTankstreck", "a\x80\x96\n", Teckenkodning::Windows1252},
        // Cut inside its last character, the text was UTF-8 up to there: refused as such.
        {"AvhuggetUtf8", "a\xE5", Teckenkodning::Utf8},
        {"EnsamtByte", "\xE5", Teckenkodning::Utf8},
        // A byte no code page defines: neither, refused by the reader at its line.
        {"OdefinieratByte", "K\xE5\n\x81\n", Teckenkodning::Utf8},
        {"OdefinieratByte9D", "K\x9D\n", Teckenkodning::Utf8},
    };
    for (const auto& f : fall) {
        std::string fel;
        EXPECT_EQ(kodning(f.text, fel), f.kodning) << f.namn << ": " << fel;
    }
}

TEST(Teckenkodning, Utf16VagrasMedHurManSpararSomUtf8)
{
    for (const std::string& text : {std::string("\xFF\xFE"
                                                "B\0e\0",
                                                6),
                                    std::string("\xFE\xFF\0B\0e", 6), std::string("B\0e\0t\0", 6)}) {
        std::string fel;
        EXPECT_FALSE(kodning(text, fel));
        EXPECT_NE(fel.find("UTF-16"), std::string::npos) << fel;
        EXPECT_NE(fel.find("Spara den som"), std::string::npos) << fel;
        EXPECT_NE(fel.find("UTF-8"), std::string::npos) << fel;
    }
}

// Every byte Windows-1252 defines, as its UTF-8; the reader then takes the text whole.
TEST(Teckenkodning, Windows1252BlirUtf8MedBom)
{
    std::string in;
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D && b != ';' && b != '"')
            in += static_cast<char>(b);
    Textkalla k(in);
    Windows1252kalla w(k);
    const std::string ut = allt(w);
    ASSERT_EQ(ut.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(Som_Utf8(ut), ut) << "valid UTF-8";
    for (const char* tecken :
         {"\xE2\x82\xAC", "\xE2\x80\x93", "\xC5\xA0", "\xC2\xA0", "\xC3\xA5", "\xC3\xBF", "\xC5\xB8"})
        EXPECT_NE(ut.find(tecken), std::string::npos) << tecken;
    Csvfel fel;
    Textkalla igen(ut);
    const std::optional<Csvtext> csv = Las_Csv(igen, fel);
    ASSERT_TRUE(csv) << fel.text;
    EXPECT_TRUE(csv->bom);
    // The same text whatever pieces the source hands out, and again after going back.
    for (std::size_t bit = 1; bit <= 7; ++bit) {
        Bitvis b(in, bit);
        Windows1252kalla wb(b);
        EXPECT_EQ(allt(wb), ut) << bit;
        std::string f;
        ASSERT_TRUE(wb.tillbaka(f));
        EXPECT_EQ(allt(wb), ut) << bit;
    }
}

}  // namespace
}  // namespace dim::test
