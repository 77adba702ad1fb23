// The help page's worked example of the conditions is what the report prints for that case:
// a page that designers check their own figures against must not drift from the program.
#include "conditions/Villkorsredovisning.h"

#include "tests/window/Fonster.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace dim::test {
namespace {

// The page's text between <pre> and </pre>, its entities as the characters they stand for.
std::vector<std::string> exempelrader(const std::string& html)
{
    const std::size_t start = html.find("<pre>\n");
    const std::size_t slut = html.find("</pre>", start);
    if (start == std::string::npos || slut == std::string::npos) return {};
    std::string text = html.substr(start + 6, slut - start - 6);
    const std::pair<const char*, const char*> entiteter[] = {{"&phi;", "φ"}, {"&Omega;", "Ω"},  {"&Delta;", "Δ"},
                                                             {"&rho;", "ρ"}, {"&lambda;", "λ"}, {"&ge;", "≥"}};
    for (const auto& [entitet, tecken] : entiteter)
        for (std::size_t i; (i = text.find(entitet)) != std::string::npos;)
            text.replace(i, std::strlen(entitet), tecken);
    std::vector<std::string> ut;
    std::istringstream in(text);
    for (std::string rad; std::getline(in, rad);) ut.push_back(rad);
    return ut;
}

TEST_F(Fonster, HjalpensExempelArRapportensRader)
{
    std::ifstream fil(std::string(DIM_HJALPKALLA) + "/villkor.html");
    ASSERT_TRUE(fil) << "no help page villkor.html";
    std::stringstream html;
    html << fil.rdbuf();
    f.Langd.setText("50");
    f.Ik1.setText("1000");
    std::vector<std::string> rader = Villkorsrader(Redovisa_Villkor(f.Las_Utfall(), f.decimaltecken()));
    ASSERT_FALSE(rader.empty());
    rader.erase(rader.begin());  // the blank line before the section
    EXPECT_EQ(exempelrader(html.str()), rader);
}

}  // namespace
}  // namespace dim::test
