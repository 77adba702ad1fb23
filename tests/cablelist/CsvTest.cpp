// The dialect a Swedish spreadsheet saves, read and written back.
#include "cablelist/Csv.h"
#include "cablelist/Csvlasare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dim::test {
namespace {

using Rader = std::vector<Csvrad>;

struct Dialekt {
    const char* namn;
    std::string text;
    Rader rader;
    bool bom;
    const char* radslut;
};

void PrintTo(const Dialekt& d, std::ostream* os) { *os << d.namn; }

class CsvLas : public testing::TestWithParam<Dialekt> {};

// A pipe may hand the text out a byte at a time: a mark, a CRLF or a doubled quote split
// between two reads.
class Bytevis : public Kalla {
public:
    explicit Bytevis(std::string_view text) : text_(text) {}
    std::optional<std::size_t> las(char* buf, std::size_t n, std::string&) override
    {
        if (n == 0 || plats_ == text_.size()) return 0;
        buf[0] = text_[plats_++];
        return 1;
    }
    bool tillbaka(std::string&) override
    {
        plats_ = 0;
        return true;
    }

private:
    std::string_view text_;
    std::size_t plats_ = 0;
};

TEST_P(CsvLas, GerFaltenOchDialekten)
{
    const Dialekt& d = GetParam();
    Csvfel fel;
    const std::optional<Csvtext> csv = Las_Csv(d.text, fel);
    ASSERT_TRUE(csv) << fel.text;
    EXPECT_EQ(csv->rader, d.rader);
    EXPECT_EQ(csv->bom, d.bom);
    EXPECT_EQ(csv->radslut, d.radslut);

    Bytevis kalla(d.text);
    Csvlasare lasare(kalla);
    Rader rader;
    for (Lastrad rad; lasare.nasta(rad);) rader.push_back(rad.falt);
    EXPECT_EQ(lasare.fel(), "");
    EXPECT_EQ(rader, d.rader) << "read a byte at a time";
    EXPECT_EQ(lasare.bom(), d.bom);
    EXPECT_EQ(lasare.radslut(), d.radslut);
}

// What a reader gets wrong shows as a field split at a quoted separator, a quote too many
// or too few, a CR left at a field's end, a BOM glued to the first heading, or a last row
// lost or doubled.
INSTANTIATE_TEST_SUITE_P(
    Dialekter, CsvLas,
    testing::Values(
        Dialekt{"LF", "a;b\n1;2\n", {{"a", "b"}, {"1", "2"}}, false, "\n"},
        Dialekt{"CRLF", "a;b\r\n1;2\r\n", {{"a", "b"}, {"1", "2"}}, false, "\r\n"},
        Dialekt{"CR", "a;b\r1;2\r", {{"a", "b"}, {"1", "2"}}, false, "\r"},
        Dialekt{"BOM",
                "\xEF\xBB\xBF"
                "Beteckning;Kabeltyp\r\nK1;Flerledare\r\n",
                {{"Beteckning", "Kabeltyp"}, {"K1", "Flerledare"}},
                true,
                "\r\n"},
        Dialekt{"SistaRadUtanRadslut", "a;b\n1;2", {{"a", "b"}, {"1", "2"}}, false, "\n"},
        Dialekt{"DecimalkommaOciterat",
                "Area;Värmeresistivitet\n2,5;0,5\n",
                {{"Area", "Värmeresistivitet"}, {"2,5", "0,5"}},
                false,
                "\n"},
        Dialekt{"SemikolonICitat", "a;b\n\"Hus A; plan 2\";x\n", {{"a", "b"}, {"Hus A; plan 2", "x"}}, false, "\n"},
        Dialekt{"DubblaCitattecken", "a\n\"Skåp \"\"U1\"\"\"\n", {{"a"}, {"Skåp \"U1\""}}, false, "\n"},
        Dialekt{
            "RadslutICitat", "a;b\r\n\"rad 1\r\nrad 2\";x\r\n", {{"a", "b"}, {"rad 1\r\nrad 2", "x"}}, false, "\r\n"},
        Dialekt{"TomtCitat", "a;b\n\"\";x\n", {{"a", "b"}, {"", "x"}}, false, "\n"},
        Dialekt{"TommaFaltISlutet", "a;b;c\n1;;\n", {{"a", "b", "c"}, {"1", "", ""}}, false, "\n"},
        Dialekt{"TomRadMittI", "a\n\nb\n", {{"a"}, {""}, {"b"}}, false, "\n"},
        Dialekt{"CitattecknetMittIFaltetBehalls", "a\n12\"5\n", {{"a"}, {"12\"5"}}, false, "\n"},
        Dialekt{"TomText", "", {}, false, "\r\n"}),
    [](const testing::TestParamInfo<Dialekt>& i) { return std::string(i.param.namn); });

TEST(CsvSkriv, CiterarBaraDetSomMasteOchBehallerDialekten)
{
    Csvtext csv{{{"Beteckning", "Skydd"}, {"Hus A; plan 2", "Skåp \"U1\""}, {"rad 1\nrad 2", "2,5"}}, true, "\r\n", {}};
    EXPECT_EQ(Skriv_Csv(csv),
              "\xEF\xBB\xBF"
              "Beteckning;Skydd\r\n\"Hus A; plan 2\";\"Skåp \"\"U1\"\"\"\r\n"
              "\"rad 1\nrad 2\";2,5\r\n");
}

TEST(CsvSkriv, LastTillbakaGerSammaText)
{
    const std::string text =
        "\xEF\xBB\xBF"
        "a;b;c\r\n\"x;y\";\"\"\"\";\r\n;;\r\n";
    Csvfel fel;
    const std::optional<Csvtext> csv = Las_Csv(text, fel);
    ASSERT_TRUE(csv) << fel.text;
    EXPECT_EQ(Skriv_Csv(*csv), text);
}

// A first field that begins with U+FEFF is quoted, or the file written without a byte order
// mark would read back with the field's first character taken for one.
TEST(CsvSkriv, FaltSomBorjarMedBomCiteras)
{
    for (const bool bom : {false, true}) {
        const Csvtext csv{{{"\xEF\xBB\xBF"
                            "Beteckning",
                            "Skydd"},
                           {"\xEF\xBB\xBF", "x"}},
                          bom,
                          "\n",
                          {}};
        Csvfel fel;
        const std::optional<Csvtext> igen = Las_Csv(Skriv_Csv(csv), fel);
        ASSERT_TRUE(igen) << fel.text;
        EXPECT_EQ(igen->rader, csv.rader) << bom;
        EXPECT_EQ(igen->bom, bom);
    }
}

struct Trasig {
    const char* namn;
    std::string text;
    const char* fel;
};

void PrintTo(const Trasig& t, std::ostream* os) { *os << t.namn; }

class CsvTrasig : public testing::TestWithParam<Trasig> {};

// A file saved in another character set, or one whose quote never closes, would turn into
// rows that are nonsense; the reader names the line instead.
TEST_P(CsvTrasig, VagrarOchNamnerRaden)
{
    Csvfel fel;
    EXPECT_FALSE(Las_Csv(GetParam().text, fel));
    EXPECT_EQ(fel.text, GetParam().fel);
}

INSTANTIATE_TEST_SUITE_P(
    Fel, CsvTrasig,
    testing::Values(
        Trasig{"Latin1", "Beteckning\nF\xF6rl\xE4ggning\n",
               "Rad 2 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"CRRadslut", "a\rb\rc\xE5\r", "Rad 3 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"CRICitat", "a\r\"b\rc\"\r\xE5", "Rad 4 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"AvhuggetTecken", "a\nb\nc\xC3", "Rad 3 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        // A text that ends inside a character, at every length: a mark that may be a byte
        // order mark is read ahead, and the end it meets there counts as well.
        Trasig{"EttByteAvTva", "\xC3", "Rad 1 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"EttByteAvTre", "\xE5", "Rad 1 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"BokstavOchEttByteAvTre", "a\xE5",
               "Rad 1 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"TvaByteAvTre", "\xE2\x82", "Rad 1 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"BomOchEttByteAvTva", "\xEF\xBB\xBF\xC3",
               "Rad 1 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"OverlangForm", "\xC0\xAF", "Rad 1 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"Surrogat", "a\n\xED\xA0\x80", "Rad 2 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"CitatSlutarAldrig", "a;b\r\n1;2\r\n\"K3;x\r\n4;5\r\n",
               "Citattecknet som börjar på rad 3 avslutas aldrig."},
        Trasig{"CitatEfterFlerradigtFalt", "a\n\"x\ny\"\n\"z\n", "Citattecknet som börjar på rad 4 avslutas aldrig."}),
    [](const testing::TestParamInfo<Trasig>& i) { return std::string(i.param.namn); });

// A row past the bound is read to its end and marked, with the fields that ended before it;
// the rows around it are read as ever.
TEST(Csvlasare, RadOverGransenMarkerasOchLasningenFortsatter)
{
    const std::string lang = "K2;\"" + std::string(Storsta_Rad, 'x') + "\nx\";y\r\n";
    const std::string semikolon = std::string(Storsta_Rad + 1, ';') + "\n";
    const std::string text = "a;b\r\n" + lang + semikolon + "K3;z\r\n";
    Textkalla kalla(text);
    Csvlasare lasare(kalla);
    std::vector<Lastrad> rader;
    for (Lastrad rad; lasare.nasta(rad);) rader.push_back(rad);
    EXPECT_EQ(lasare.fel(), "");
    ASSERT_EQ(rader.size(), 4u);
    EXPECT_FALSE(rader[0].forLang);
    EXPECT_TRUE(rader[1].forLang);
    EXPECT_EQ(rader[1].falt, (Csvrad{"K2"}));
    EXPECT_EQ(rader[1].rad, 2u);
    EXPECT_TRUE(rader[2].forLang) << "a million empty fields are no shorter";
    EXPECT_LE(rader[2].falt.size(), Storsta_Rad);
    EXPECT_EQ(rader[3].falt, (Csvrad{"K3", "z"}));
    EXPECT_FALSE(rader[3].forLang);
    EXPECT_EQ(rader[3].rad, 5u) << "the quoted line end counts as a line";
}

// Exactly at the bound a row is still whole.
TEST(Csvlasare, RadViGransenArHel)
{
    const std::string rad = "K1;" + std::string(Storsta_Rad - 4, 'x') + "\n";
    Textkalla kalla(rad);
    Csvlasare lasare(kalla);
    Lastrad r;
    ASSERT_TRUE(lasare.nasta(r));
    EXPECT_FALSE(r.forLang);
    EXPECT_EQ(r.falt.at(1).size(), Storsta_Rad - 4);
}

}  // namespace
}  // namespace dim::test
