// README's example installation is what the program writes for it: the file shown in the
// README is the example file, and the output shown is the program's, byte for byte.
#ifdef DIM_PROGRAM

#include "tests/cablelist/Programkorning.h"
#include "tests/cablelist/Tillfalligmapp.h"

#include <fstream>
#include <sstream>
#include <string>

namespace dim::test {
namespace {

std::string lasHel(const std::string& sokvag)
{
    std::ifstream fil(sokvag, std::ios::binary);
    std::stringstream text;
    text << fil.rdbuf();
    return text.str();
}

// The fenced block that follows the first line holding this text.
std::string blockEfter(const std::string& text, const std::string& inledning)
{
    const std::size_t rad = text.find(inledning);
    if (rad == std::string::npos) return {};
    const std::size_t start = text.find("```\n", rad);
    if (start == std::string::npos) return {};
    const std::size_t slut = text.find("\n```", start + 4);
    return slut == std::string::npos ? std::string() : text.substr(start + 4, slut - start - 4 + 1);
}

TEST(Readmeexempel, AnlaggningenOchDessUtdataArProgrammets)
{
    const std::string readme = lasHel(std::string(DIM_KALLKATALOG) + "/README.md");
    const std::string fil = std::string(DIM_KALLKATALOG) + "/examples/anlaggning.csv";
    EXPECT_EQ(blockEfter(readme, "`examples/anlaggning.csv` is a small installation"), lasHel(fil));
    Tillfalligmapp fangst;
    const Korning k = kor(fangst, {"--lista", fil});
    EXPECT_EQ(k.fel, "");
    EXPECT_EQ(blockEfter(readme, "`dimensionering --lista examples/anlaggning.csv` prints"), k.ut);
    EXPECT_NE(readme.find("`dimensionering --lista examples/anlaggning.csv` prints (status " +
                          std::to_string(k.status) + ")"),
              std::string::npos);
}

}  // namespace
}  // namespace dim::test

#endif
