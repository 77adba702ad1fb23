// The open list as the installation's tree: each row under the row its feeder cell names,
// whatever the order of the file, a row the tree refuses at the top, and the load a
// sub-board feeds summed from the rows below it.
#include "document/Kabelprojekt.h"
#include "document/Listtrad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dim::test {
namespace {

Kabelprojekt oppnat(const std::string& text)
{
    Kabelprojekt p;
    std::string fel;
    EXPECT_TRUE(p.las(text, fel)) << fel;
    return p;
}

std::vector<int> v(std::initializer_list<int> l) { return l; }

// The service cable last, a sub-board before its feeder, a final circuit of each board.
const char* const Anlaggning = "Beteckning;Matas från;Belastningsström\n"
                               "Belysning;UC1;10\n"           // 0
                               "UC1;Huvudcentral;40\n"        // 1
                               "Uttag kök;Huvudcentral;16\n"  // 2
                               "Huvudcentral;Servis;\n"       // 3
                               "Motor;UC1;25,5\n"             // 4
                               "Servis;;\n";                  // 5

TEST(Listtrad, VarjeRadUnderSinMatareIFilensOrdning)
{
    const Kabelprojekt p = oppnat(Anlaggning);
    const Listtrad t(p);
    EXPECT_EQ(t.matade(-1), v({5}));
    EXPECT_EQ(t.matade(5), v({3}));
    EXPECT_EQ(t.matade(3), v({1, 2}));
    EXPECT_EQ(t.matade(1), v({0, 4}));
    EXPECT_EQ(t.matare(4), 1);
    EXPECT_EQ(t.plats(4), 1);
    EXPECT_EQ(t.plats(2), 1);
    EXPECT_EQ(t.djup(5), 0);
    EXPECT_EQ(t.djup(0), 3);
    EXPECT_EQ(t.ordning(), v({5, 3, 1, 0, 4, 2}));
    EXPECT_EQ(t.underliggande(3), v({1, 0, 4, 2}));
    EXPECT_TRUE(t.underliggande(0).empty());
}

TEST(Listtrad, MatadBelastningSummeradUrRadernaDenMatar)
{
    const Kabelprojekt p = oppnat(Anlaggning);
    const Listtrad t(p);
    ASSERT_TRUE(t.matadBelastning(1));
    EXPECT_DOUBLE_EQ(*t.matadBelastning(1), 35.5);
    EXPECT_EQ(Belastningstext(*t.matadBelastning(1)), "35,5 A");
    ASSERT_TRUE(t.matadBelastning(3));
    EXPECT_DOUBLE_EQ(*t.matadBelastning(3), 56) << "the rows it feeds directly: 40 + 16";
    EXPECT_EQ(Belastningstext(*t.matadBelastning(3)), "56 A");
    EXPECT_FALSE(t.matadBelastning(5)) << "the board it feeds gives no figure";
    EXPECT_FALSE(t.matadBelastning(0)) << "it feeds nothing";
}

// An unknown name, a name two rows share and a loop leave a row at the top, where its error
// stands; the rows it feeds stay under it.
TEST(Listtrad, EnRadSomTradetAvvisarStarOverst)
{
    const Kabelprojekt p = oppnat("Beteckning;Matas från\n"
                                  "A;Saknas\n"  // 0 unknown
                                  "B;D\n"       // 1 doubled
                                  "D;\n"        // 2
                                  "D;\n"        // 3
                                  "E;F\n"       // 4 loop E -> F -> E
                                  "F;E\n"       // 5
                                  "G;E\n"       // 6 below the loop
                                  "H;A\n"       // 7 under the unknown one
                                  ";A\n");      // 8 no name of its own
    const Listtrad t(p);
    EXPECT_EQ(t.matade(-1), v({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(t.matade(4), v({6}));
    EXPECT_EQ(t.matade(0), v({7, 8}));
    const std::vector<int> ordning = t.ordning();
    EXPECT_EQ(ordning.size(), 9u) << "every row once";
}

TEST(Listtrad, EnListaUtanMatningArPlatt)
{
    const Kabelprojekt p = oppnat("Beteckning;Längd\nA;10\nB;20\n;\nA;5\n");
    const Listtrad t(p);
    EXPECT_EQ(t.matade(-1), v({0, 1, 2, 3}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.plats(i), i);
}

}  // namespace
}  // namespace dim::test
