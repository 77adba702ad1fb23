// The help page's worked example of the conditions is what the report prints for that case:
// a page that designers check their own figures against must not drift from the program.
#include "conditions/Villkorsredovisning.h"

#include "tests/window/Fonster.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace dim::test {
namespace {

// The text of the page's n-th <pre> … </pre>, its entities as the characters they stand for.
std::vector<std::string> exempelrader(const std::string& html, int n)
{
    std::size_t start = std::string::npos;
    for (std::size_t fran = 0; n >= 0; --n, fran = start + 1)
        if ((start = html.find("<pre>\n", fran)) == std::string::npos) return {};
    const std::size_t slut = html.find("</pre>", start);
    if (slut == std::string::npos) return {};
    std::string text = html.substr(start + 6, slut - start - 6);
    const std::pair<const char*, const char*> entiteter[] = {{"&phi;", "φ"},  {"&Omega;", "Ω"},  {"&Delta;", "Δ"},
                                                             {"&rho;", "ρ"},  {"&lambda;", "λ"}, {"&ge;", "≥"},
                                                             {"&minus;", "−"}};
    for (const auto& [entitet, tecken] : entiteter)
        for (std::size_t i; (i = text.find(entitet)) != std::string::npos;)
            text.replace(i, std::strlen(entitet), tecken);
    std::vector<std::string> ut;
    std::istringstream in(text);
    for (std::string rad; std::getline(in, rad);) ut.push_back(rad);
    return ut;
}

std::string hjalpsidan()
{
    std::ifstream fil(std::string(DIM_HJALPKALLA) + "/villkor.html");
    std::stringstream html;
    html << fil.rdbuf();
    return html.str();
}

std::vector<std::string> rapportrader(const NyOverlast& f)
{
    std::vector<std::string> rader = Villkorsrader(Redovisa_Villkor(f.Las_Utfall(), f.decimaltecken()));
    if (!rader.empty()) rader.erase(rader.begin());  // the blank line before the section
    return rader;
}

// The start-up case at 50 m, from Ik1 1000 A and from 5000 A.
TEST_F(Fonster, HjalpensExempelArRapportensRader)
{
    const std::string html = hjalpsidan();
    ASSERT_FALSE(html.empty()) << "no help page villkor.html";
    f.Langd.setText("50");
    f.Ik1.setText("1000");
    EXPECT_EQ(exempelrader(html, 0), rapportrader(f));
    f.Ik1.setText("5000");
    EXPECT_EQ(exempelrader(html, 1), rapportrader(f));
}

// Three cables of 95 mm² Cu PEX, a 160 A fuse chosen on each, 30 m from Ik1 10 000 A.
TEST_F(Fonster, HjalpensParallellaExempelArRapportensRader)
{
    const std::string html = hjalpsidan();
    f.InmatnText.setText("95");
    f.Paraledn.setText("3");
    f.Paraledn.tappaFokus();
    f.Isol.setValtIndex(1);
    f.Langd.setText("30");
    f.Ik1.setText("10000");
    f.Vald.setText("160");
    EXPECT_EQ(exempelrader(html, 2), rapportrader(f));
}

}  // namespace
}  // namespace dim::test
