// The total reduction factor as the window and the report show it: the exact decimal product
// of the part factors the report lists, rounded half away from zero. The cases lie on and
// next to decimal ties, where the 32-bit product of the binary factors may fall on either
// side ("0,747" for 0,65 · 1,15 = 0,7475).
#include "records/Listindex.h"
#include "tests/report/Granskningsfall.h"

#include <functional>
#include <string>
#include <vector>

namespace dim::test {
namespace {

using test::PrintTo;

struct Faktorfall {
    const char* namn;
    std::function<void(NyOverlast&)> stall_in;
    const char* metod;
    std::vector<std::string> delar;  // the part factors of the report, in its order
    const char* total;
};

// Only the one box ticked, the start-up ladder off.
void bara(NyOverlast& f, Kryssruta& ruta)
{
    f.DirLuft(14).setVarde(0);
    ruta.setVarde(1);
}

// Directly in ground: count and spacing, ground temperature, resistivity and depth by index.
std::function<void(NyOverlast&)> iMark(const char* antal, int avstand, int temp, int resistiv, int djup,
                                       int isol = Isoleringstyp::PVC)
{
    return [=](NyOverlast& f) {
        f.Isol.setValtIndex(isol);
        bara(f, f.Mark1);
        f.Markkab.setText(antal);
        f.MarkAvst(avstand).valj();
        f.MarkTemp.setValtIndex(temp);
        f.Resistiv.setValtIndex(resistiv);
        f.ForlDjup.setValtIndex(djup);
    };
}

// In conduit in a cavity (B2 for a multi-core cable): grouping count and air temperature.
std::function<void(NyOverlast&)> iRor(const char* antal, int lufttemp, int isol = Isoleringstyp::PVC)
{
    return [=](NyOverlast& f) {
        f.Isol.setValtIndex(isol);
        bara(f, f.RorLuft(3));
        f.Luftkab.setText(antal);
        f.LuftTemp.setValtIndex(lufttemp);
    };
}

// LuftTemp: 0 "<11", 5 "31-35", 6 "36-40". MarkTemp: 0 "<-4", 1 "-4-0", 2 "1-5", 14 "61-65".
// Resistiv: 0 "0,5", 4 "2,0", 5 "2,5", 6 "3,0". ForlDjup: 0 "0,25-0,7" .. 3 "1,11-1,3".
const Faktorfall Fall[] = {
    {"Mark_065_115", iMark("3", 0, 2, 5, 0), "D2", {"0,65", "1,15", "1", "1"}, "0,748"},
    {"Mark_08125", iMark("3", 0, 0, 5, 0), "D2", {"0,65", "1,25", "1", "1"}, "0,813"},
    {"RorIHalrum_PEX_Fyra_Under11", iRor("4", 0, Isoleringstyp::PEX_EPR), "B2", {"0,65", "1,15"}, "0,748"},
    {"RorIHalrum_065_087", iRor("4", 6), "B2", {"0,65", "0,87"}, "0,566"},
    // 0,54 · 0,94 = 0,5076 and 0,52 · 0,87 = 0,4524: next to a tie, on either side.
    {"RorIHalrum_054_094", iRor("7", 5), "B2", {"0,54", "0,94"}, "0,508"},
    {"RorIHalrum_052_087", iRor("8", 6), "B2", {"0,52", "0,87"}, "0,452"},
    {"RorIMark_085_06_105",
     [](NyOverlast& f) {
         f.Isol.setValtIndex(Isoleringstyp::PEX_EPR);
         bara(f, f.Mark2);
         f.Markror.setText("2");
         f.RorAvst(0).valj();
         f.MarkTemp.setValtIndex(14);
         f.Resistiv.setValtIndex(4);
         f.ForlDjup.setValtIndex(0);
     },
     "D1",
     {"0,85", "0,6", "1,05", "1"},
     "0,536"},
    // Ties of four factors: the 32-bit products show 1,018 and 1,339 for the first two.
    {"Mark_Fyra_10185", iMark("2", 0, 0, 4, 1), "D2", {"0,75", "1,25", "1,12", "0,97"}, "1,019"},
    {"Mark_Fyra_13395", iMark("4", 0, 0, 0, 2), "D2", {"0,6", "1,25", "1,88", "0,95"}, "1,340"},
    {"Mark_Fyra_07695", iMark("2", 0, 1, 6, 2), "D2", {"0,75", "1,2", "0,9", "0,95"}, "0,770"},
    {"Ranna_071_115",
     [](NyOverlast& f) {
         f.Isol.setValtIndex(Isoleringstyp::PEX_EPR);
         bara(f, f.DirLuft(13));
         f.Rannlok(0).valj();
         f.Rannavst(0).valj();
         f.Antrann.setValtIndex(2);
         f.Luftkab.setText("6");
         f.LuftTemp.setValtIndex(0);
     },
     "E",
     {"0,71", "1,15"},
     "0,817"},
    // ALUS enters unreduced: 1 · 0,91.
    {"Alus_36_40",
     [](NyOverlast& f) {
         f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS);
         f.LuftTemp.setValtIndex(6);
     },
     "F",
     {"1", "0,91"},
     "0,910"},
};

class Totalfaktor : public Granskning, public testing::WithParamInterface<Faktorfall> {};

std::string hittaTotalrad(const std::vector<std::string>& rader)
{
    for (const std::string& rad : rader)
        if (rad.rfind("Total reduktionsfaktor: ", 0) == 0) return rad;
    return "(no total factor line)";
}

// The part factors as the installation block prints them (" 0,65 ").
std::vector<std::string> lasDelfaktorer(const std::vector<std::string>& block)
{
    std::vector<std::string> ut;
    const std::string del = "Delfaktor ";
    for (const std::string& rad : block) {
        if (rad.rfind(del, 0) != 0) continue;
        const std::size_t kolon = rad.find(": ");
        // ": " then the printed number's blank before and after it
        ut.push_back(rad.substr(kolon + 3, rad.size() - kolon - 4));
    }
    return ut;
}

TEST_P(Totalfaktor, ArDenListadeProduktenAvrundad)
{
    const Faktorfall& c = GetParam();
    c.stall_in(f);
    ASSERT_EQ(f.Forlsatt.text(), c.metod);
    EXPECT_EQ(f.RedtionFaktor.text(), c.total);
    granska();
    EXPECT_EQ(lasDelfaktorer(block()), c.delar);
    EXPECT_EQ(hittaTotalrad(rader()), std::string("Total reduktionsfaktor: ") + c.total);
}

INSTANTIATE_TEST_SUITE_P(Fall, Totalfaktor, testing::ValuesIn(Fall), Namn<Faktorfall>);

// With nothing ticked there is no winner and no block; the grouping factor in air alone
// stands as the total.
TEST_F(Granskning, UtanVinnareArAnhopningenILuftenTotalfaktorn)
{
    f.DirLuft(14).setVarde(0);
    f.Luftkab.setText("4");
    ASSERT_EQ(f.Forlsatt.text(), "");
    EXPECT_EQ(f.RedtionFaktor.text(), "0,650");
    granska();
    EXPECT_TRUE(block().empty());
    EXPECT_EQ(hittaTotalrad(rader()), "Total reduktionsfaktor: 0,650");
}

}  // namespace
}  // namespace dim::test
