// The page of a row that could not be read, on the recording surface: the notice, a blank
// line and the row's errors, broken to the page's width at blanks, at line ends and, for a
// word wider than the page, between characters, and nothing drawn on the footer's line.
#include "document/Felsida.h"
#include "report/Inspelning.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dim::test {
namespace {

// 100 twips a character, whatever the character; lines 200 twips apart.
Sidmall mall(int bredd, int hojd = 15000)
{
    Sidmall m;
    m.bredd = bredd;
    m.hojd = hojd;
    m.radhojd = 200;
    m.textbredd = [](const std::string& t) {
        return 100 * static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    return m;
}

const char* const Meddelande = "Raden gick inte att läsa och har inte dimensionerats.";

TEST(Felsida, MeddelandetTomRadOchFelen)
{
    Inspelning y(200);
    Rita_Felsida(y, "Okänd kabeltyp: Trådlös", mall(9000));
    EXPECT_EQ(y.rader(), (std::vector<std::string>{Meddelande, "", "Okänd kabeltyp: Trådlös"}));
    // Each line at the left margin, one line height below the one before, from the top.
    std::vector<Punkt> platser;
    for (const Ritoperation& op : y.operationer())
        if (op.slag == Ritoperation::Slag::Text) platser.push_back(op.a);
    EXPECT_EQ(platser, (std::vector<Punkt>{{0, 0}, {0, 200}, {0, 400}}));
}

TEST(Felsida, RadbrytningVidBredden)
{
    struct Fall {
        const char* namn;
        const char* text;
        int tecken;  // the width in characters
        std::vector<std::string> rader;
    };
    const Fall fall[] = {
        {"fits whole", "Parallella: 0", 13, {"Parallella: 0"}},
        {"at the last blank that fits", "Längd: 12 m är fel", 10, {"Längd: 12", "m är fel"}},
        {"a line end ends a line", "Ik1: a\nTid: b", 40, {"Ik1: a", "Tid: b"}},
        {"an empty line stays", "a\n\nb", 40, {"a", "", "b"}},
        {"a word wider than the page, between characters", "x ÅÄÖåäöÅÄÖå y", 4, {"x", "ÅÄÖå", "äöÅÄ", "Öå y"}},
        {"nothing", "", 10, {""}},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        const std::vector<std::string> rader = Radbruten(c.text, 100 * c.tecken, mall(0));
        EXPECT_EQ(rader, c.rader);
        for (const std::string& r : rader) EXPECT_LE(mall(0).textbredd(r), 100 * c.tecken) << r;
    }
}

TEST(Felsida, LangaFelBrytsOchInteOverSidfoten)
{
    Inspelning y(200);
    // Room for 30 characters a line; 1200 twips are six lines, the last the footer's.
    Rita_Felsida(y, "Belastningsström: inte ett tal. Cosfi: inte ett tal. Ik1 min: inte ett tal.", mall(3000, 1200));
    const std::vector<std::string> rader = y.rader();
    EXPECT_EQ(rader, (std::vector<std::string>{"Raden gick inte att läsa och", "har inte dimensionerats.", "",
                                               "Belastningsström: inte ett", "tal. Cosfi: inte ett tal. Ik1"}));
    for (const Ritoperation& op : y.operationer()) {
        if (op.slag == Ritoperation::Slag::Text) {
            EXPECT_LE(op.a.y + 200, 1200 - 200) << op.text;
        }
    }
}

}  // namespace
}  // namespace dim::test
