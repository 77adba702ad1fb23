// The dialect a Swedish spreadsheet saves, read and written back.
#include "lista/Csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dim::test {
namespace {

using Rader = std::vector<Csvrad>;

// One case: a text for Las_Csv and the three things it should give back, namely the rows, whether
// a byte order mark came first, and the line ending in use.
struct Dialekt {
    const char* namn;
    std::string text;
    Rader rader;
    bool bom;
    const char* radslut;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Dialekt.
// A failure then shows the case's name instead of a dump of the struct's bytes.
void PrintTo(const Dialekt& d, std::ostream* os) { *os << d.namn; }

class CsvLas : public testing::TestWithParam<Dialekt> {};

TEST_P(CsvLas, GerFaltenOchDialekten)
{
    const Dialekt& d = GetParam();
    Csvfel fel;
    const std::optional<Csvtext> csv = Las_Csv(d.text, fel);
    // Must be an ASSERT: the lines below dereference csv, which is empty when the reading failed.
    ASSERT_TRUE(csv) << fel.text;
    // A line ending closes a row and does not open a new one, yet an empty line is a row with one
    // empty field: "a\n\nb\n" gives three rows, not two or four.
    EXPECT_EQ(csv->rader, d.rader);
    EXPECT_EQ(csv->bom, d.bom);
    // An empty text has no line ending to go by; the case TomText expects CRLF for it, with no
    // rows.
    EXPECT_EQ(csv->radslut, d.radslut);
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
    // Each kind of field that needs quotes is here once: one with a separator, one with quotation
    // marks, one with a line break. The field 2,5 must stay bare, since the comma is no separator
    // in this dialect.
    Csvtext csv{{{"Beteckning", "Skydd"}, {"Hus A; plan 2", "Skåp \"U1\""}, {"rad 1\nrad 2", "2,5"}}, true, "\r\n"};
    EXPECT_EQ(Skriv_Csv(csv),
              "\xEF\xBB\xBF"
              "Beteckning;Skydd\r\n\"Hus A; plan 2\";\"Skåp \"\"U1\"\"\"\r\n"
              "\"rad 1\nrad 2\";2,5\r\n");
}

// This holds only for a text that quotes no more than it must. A quoted empty field, for example,
// is read as an empty field and written back without its quotes.
TEST(CsvSkriv, LastTillbakaGerSammaText)
{
    // The mark is a literal of its own because a hex escape takes in every hex digit after it, so
    // \xBF would run on into the a. The second row holds x;y, a lone quotation mark (four marks
    // when written) and an empty field; the third row is three empty fields.
    const std::string text =
        "\xEF\xBB\xBF"
        "a;b;c\r\n\"x;y\";\"\"\"\";\r\n;;\r\n";
    Csvfel fel;
    const std::optional<Csvtext> csv = Las_Csv(text, fel);
    ASSERT_TRUE(csv) << fel.text;
    EXPECT_EQ(Skriv_Csv(*csv), text);
}

struct Trasig {
    const char* namn;
    std::string text;
    // The whole message, compared word for word, so a new wording in the reader must be made here
    // too.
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
        Trasig{"AvhuggetTecken", "a\nb\nc\xC3", "Rad 3 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"OverlangForm", "\xC0\xAF", "Rad 1 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"Surrogat", "a\n\xED\xA0\x80", "Rad 2 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8."},
        Trasig{"CitatSlutarAldrig", "a;b\r\n1;2\r\n\"K3;x\r\n4;5\r\n",
               "Citattecknet som börjar på rad 3 avslutas aldrig."},
        Trasig{"CitatEfterFlerradigtFalt", "a\n\"x\ny\"\n\"z\n", "Citattecknet som börjar på rad 4 avslutas aldrig."}),
    [](const testing::TestParamInfo<Trasig>& i) { return std::string(i.param.namn); });

}  // namespace
}  // namespace dim::test
