// The help page "Nätet" works the example installation by hand and gives its figures in a
// table headed by the list's own columns; a page that designers check their figures against
// must not drift from the program. The selectivity pairs worked by hand outside the list
// are held against the network's own verdicts.
#include "document/Kabelprojekt.h"
#include "network/Selektivitet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace dim::test {
namespace {

std::string lasFil(const std::string& sokvag)
{
    std::ifstream fil(sokvag);
    std::stringstream text;
    text << fil.rdbuf();
    return text.str();
}

// The cells of each row of the page's table with this id, the headings first.
std::vector<std::vector<std::string>> tabell(const std::string& html, const std::string& id)
{
    std::vector<std::vector<std::string>> ut;
    const std::size_t start = html.find("<table id=\"" + id + "\"");
    if (start == std::string::npos) return ut;
    const std::string text = html.substr(start, html.find("</table>", start) - start);
    const std::regex rad("<tr>(.*?)</tr>"), cell("<t[hd]>(.*?)</t[hd]>");
    for (auto r = std::sregex_iterator(text.begin(), text.end(), rad); r != std::sregex_iterator(); ++r) {
        const std::string innehall = (*r)[1];
        std::vector<std::string> celler;
        for (auto c = std::sregex_iterator(innehall.begin(), innehall.end(), cell); c != std::sregex_iterator(); ++c)
            celler.push_back((*c)[1]);
        ut.push_back(celler);
    }
    return ut;
}

TEST(NatetHjalp, ExempletsSiffrorArProgrammets)
{
    const std::vector<std::vector<std::string>> sidan =
        tabell(lasFil(std::string(DIM_HJALPKALLA) + "/natet.html"), "exempelsiffror");
    ASSERT_EQ(sidan.size(), 8u) << "the headings and the seven rows of the example";
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.oppna(std::string(DIM_KALLKATALOG) + "/examples/anlaggning.csv", fel)) << fel;
    ASSERT_EQ(p.antal(), 7);
    const std::vector<std::string>& rubriker = sidan[0];
    ASSERT_EQ(rubriker[0], "Beteckning");
    for (std::size_t r = 1; r < sidan.size(); ++r) {
        const Projektrad& rad = p.rad(static_cast<int>(r - 1));
        ASSERT_EQ(sidan[r][0], rad.Beteckning);
        EXPECT_EQ(rad.fel, "") << rad.Beteckning;
        ASSERT_EQ(sidan[r].size(), rubriker.size());
        for (std::size_t k = 1; k < rubriker.size(); ++k)
            EXPECT_EQ(sidan[r][k], p.celltext(rad, rubriker[k])) << rad.Beteckning << ", " << rubriker[k];
    }
}

// Breakers under breakers, as the page works them: a C32 above a B10 at Ik3 150 A, and an
// MCCB Ir 250 A, Ii 2500 A above an MCCB Ir 100 A at 5000 A.
TEST(NatetHjalp, BrytarparenForHandArNatetsDomar)
{
    const std::string html = lasFil(std::string(DIM_HJALPKALLA) + "/natet.html");
    const std::size_t stycke = html.find("<p id=\"parbrytare\">");
    ASSERT_NE(stycke, std::string::npos);
    const std::string text = html.substr(stycke, html.find("</p>", stycke) - stycke);
    Skyddsdata c32{Villkorsskydd::Dvargbrytare, 32, Brytarkarakteristik::C, 0, 1};
    Skyddsdata b10{Villkorsskydd::Dvargbrytare, 10, Brytarkarakteristik::B, 0, 1};
    Skyddsdata mccb250{Villkorsskydd::Effektbrytare, 250, Brytarkarakteristik::C, 2500, 1};
    Skyddsdata mccb100{Villkorsskydd::Effektbrytare, 100, Brytarkarakteristik::C, 1000, 1};
    const std::string brytare = Selektivitetstext(Selektivitet(c32, b10, 150));
    const std::string mccb = Selektivitetstext(Selektivitet(mccb250, mccb100, 5000));
    EXPECT_EQ(brytare, "Selektivt");
    EXPECT_EQ(mccb, "Selektivt upp till 2000 A");
    EXPECT_NE(text.find(": \"" + brytare + "\""), std::string::npos) << text;
    EXPECT_NE(text.find(": \"" + mccb + "\""), std::string::npos) << text;
}

}  // namespace
}  // namespace dim::test
