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

// A table's texts break where a number keeps its unit; a figure that only ends in a digit, or
// a word after a number that is no unit, breaks as any blank does.
TEST(Felsida, TalMedEnhetBryterInteMellanTalOchEnhet)
{
    struct Fall {
        const char* text;
        int tecken;
        std::vector<std::string> blanker, medEnhet;
    };
    const Fall fall[] = {
        {"Selektivt upp till 450 A", 22, {"Selektivt upp till 450", "A"}, {"Selektivt upp till", "450 A"}},
        {"2 × 95 mm² Al/Al", 8, {"2 × 95", "mm²", "Al/Al"}, {"2 ×", "95 mm²", "Al/Al"}},
        {"Max säkr =  63 A", 14, {"Max säkr =  63", "A"}, {"Max säkr = ", "63 A"}},
        {"x 63 A/kabel", 10, {"x 63", "A/kabel"}, {"x", "63 A/kabel"}},
        {"Δu 2,57 %", 7, {"Δu 2,57", "%"}, {"Δu", "2,57 %"}},
        {"Ik1 max 3", 4, {"Ik1", "max", "3"}, {"Ik1", "max", "3"}},
        // Wider than the line, a number and its unit break as a long word does, no line
        // beginning with the blank between them.
        {"x 450 A", 3, {"x", "450", "A"}, {"x", "450", "A"}},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Radbruten(c.text, 100 * c.tecken, mall(0)), c.blanker);
        EXPECT_EQ(Radbruten(c.text, 100 * c.tecken, mall(0), Brytpunkter::Tal_Med_Enhet), c.medEnhet);
        std::string fogat;
        for (const std::string& d : Brytbara_Delar(c.text, Brytpunkter::Tal_Med_Enhet))
            fogat += (fogat.empty() ? "" : " ") + d;
        EXPECT_EQ(fogat, c.text) << "the pieces give the line again";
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
