// The window's side of a calculation: what the controls hold reaches the calculation, the
// input changes it asks for are made through the controls, and the window always shows the
// last complete calculation of a nested chain.
#include "records/Listindex.h"
#include "tests/window/Fonster.h"

#include <functional>
#include <string>

namespace dim::test {
namespace {

using test::PrintTo;

// ALUS can only hang in air and is always Al/Al with PEX/EPR: 25 mm² carries 95 A (24 < A < 50),
// method "F"; the largest fuse for 95 A is 80 A (95 < 110).
TEST_F(Fonster, AlusTvingarMaterialIsoleringOchHangkabel)
{
    kryssa(f.DirLuft(13));
    kryssa(f.RorLuft(3));
    kryssa(f.Mark1);
    f.MarkAvst(2).valj();
    kryssa(f.Mark2);

    f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS);

    EXPECT_EQ(f.Material.text(), "Al/Al");
    EXPECT_EQ(f.Isol.text(), "PEX/EPR");
    EXPECT_EQ(f.T.Ledarmaterial, Ledarmaterial::Al_Al);
    EXPECT_EQ(f.T.Isoleringstyp, Isoleringstyp::PEX_EPR);
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(f.DirLuft(i).varde(), i == 15 ? 1 : 0) << "DirLuft(" << i << ")";
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(f.RorLuft(i).varde(), 0) << "RorLuft(" << i << ")";
    EXPECT_EQ(f.Mark1.varde(), 0);
    EXPECT_EQ(f.Mark2.varde(), 0);
    for (const Kontroll* k : {static_cast<const Kontroll*>(&f.Antrann), static_cast<const Kontroll*>(&f.Antsteg),
                              static_cast<const Kontroll*>(&f.Markkab), static_cast<const Kontroll*>(&f.Markror),
                              static_cast<const Kontroll*>(&f.Isolberor)})
        EXPECT_FALSE(k->synlig()) << k->namn();
    EXPECT_TRUE(f.MarkAvst(0).vald());

    EXPECT_EQ(f.Forlsatt.text(), "F");
    EXPECT_EQ(f.Stromv.text(), "95");
    EXPECT_EQ(f.ResText.text(), "95 A");
    EXPECT_EQ(f.StromInst.text(), "Max säkr =  80 A");
    EXPECT_EQ(f.DirLuft(15).forgrundsfarg(), Farg_Vinnare);
    EXPECT_EQ(f.DirLuft(14).forgrundsfarg(), Farg_Normal);
    forvantaEnHelBerakning();
}

struct AlusArea {
    const char* namn;
    std::int16_t skydd;
    const char* installning;
    const char* area;
    const char* stromv;
    const char* stromInst;
};

class AlusSida1 : public Fonster, public testing::WithParamInterface<AlusArea> {};

// On page 1 the area search asks for the ALUS material and insulation itself.
TEST_P(AlusSida1, ValjerAreanUrMarkstrommarna)
{
    f.SSTab1.setFlik(1);
    f.InmatnBox.setValtIndex(GetParam().skydd);
    skriv(f.InmatnText, GetParam().installning);
    f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS);
    EXPECT_EQ(f.Material.text(), "Al/Al");
    EXPECT_EQ(f.Isol.text(), "PEX/EPR");
    EXPECT_EQ(f.DirLuft(14).varde(), 0);
    EXPECT_EQ(f.ResText.text(), GetParam().area);
    EXPECT_EQ(f.Stromv.text(), GetParam().stromv);
    EXPECT_EQ(f.StromInst.text(), GetParam().stromInst);
    forvantaEnHelBerakning();
}

INSTANTIATE_TEST_SUITE_P(
    Start, AlusSida1,
    testing::Values(
        // Fuse 25 A: Krav_Sakring(25) = 28 A <= 95 gives 25 mm², rated 95 A; fuse 80 A for 95 A.
        AlusArea{"Sakring25", Skyddstyp::Individuell_Sakring, "25", "25 mm²", "95", "Max säkr =  80 A"},
        // MCCB 150 A: each cable needs 150 A; 140 < 150 <= 220 gives 95 mm², rated 220 A.
        AlusArea{"Mccb150", Skyddstyp::MCCB, "150", "95 mm²", "220", "Max Ir =  220 A"}),
    Namn<AlusArea>);

// A bare overhead line can only hang in air: the calculation unticks every other box, and the
// material stays as chosen. Cu bare conductor of 25 mm²: 25 <= A < 35 gives 85 A, method "G";
// the largest fuse for 85 A is 63 A (85 < 88).
TEST_F(Fonster, OisoleradLuftledningAvmarkerarAndraForlaggningar)
{
    kryssa(f.RorLuft(1));
    kryssa(f.Mark1);
    f.Ledning.setValtIndex(Ledningstyp::Luftledning_Vagratt);
    f.Isol.setValtIndex(Isoleringstyp::Oisolerad);
    EXPECT_EQ(f.Material.text(), "Cu/Cu");
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(f.DirLuft(i).varde(), i == 15 ? 1 : 0) << "DirLuft(" << i << ")";
    EXPECT_EQ(f.RorLuft(1).varde(), 0);
    EXPECT_EQ(f.Mark1.varde(), 0);
    EXPECT_FALSE(f.Antsteg.synlig());
    EXPECT_FALSE(f.Markkab.synlig());
    EXPECT_EQ(f.Forlsatt.text(), "G");
    EXPECT_EQ(f.Stromv.text(), "85");
    EXPECT_EQ(f.StromInst.text(), "Max säkr =  63 A");
    forvantaEnHelBerakning();
}

// A total factor of exactly 0.8125 lies halfway between two thousandths and shows rounded
// away from zero. Three cables touching directly in ground at "<-4", 2,5 K*m/W and 0,25-0,7 m.
TEST_F(Fonster, ReduktionsfaktornPaEttJamntMittemellanAvrundasUppat)
{
    kryssa(f.DirLuft(14));
    kryssa(f.Mark1);
    f.MarkTemp.setValtIndex(0);
    f.Resistiv.setValtIndex(5);
    f.ForlDjup.setValtIndex(0);
    skriv(f.Markkab, "3");
    f.MarkAvst(0).valj();
    ASSERT_EQ(f.T.Tot_Faktor, 0.8125f);
    EXPECT_EQ(f.Forlsatt.text(), "D2");
    EXPECT_EQ(f.Stromv.text(), "74");
    EXPECT_EQ(f.RedtionFaktor.text(), "0,813");
    forvantaEnHelBerakning();
}

TEST_F(Fonster, IndataFoljerKontrollerna)
{
    f.Rannlok(1).valj();
    f.Stegavst(1).valj();
    f.MarkAvst(2).valj();
    f.RorAvst(3).valj();
    kryssa(f.RorLuft(7));
    kryssa(f.Mark2);
    f.Antrann.setValtIndex(2);
    f.ForlDjup.setValtIndex(3);
    skriv(f.Markror, "4");
    f.SSTab1.setFlik(1);

    const Kabelfall in = dimensioneringsindata(f);
    EXPECT_EQ(in.Rannlok, 1);
    EXPECT_EQ(in.Rannavst, 0);
    EXPECT_EQ(in.Stegavst, 1);
    EXPECT_EQ(in.MarkAvst, 2);
    // Ticking Mark2 reset the duct spacing; the choice made before it is gone.
    EXPECT_EQ(in.RorAvst, 0);
    EXPECT_EQ(in.RorLuft[7], 1);
    EXPECT_EQ(in.DirLuft[14], 1);
    EXPECT_EQ(in.Mark2, 1);
    EXPECT_EQ(in.Mark1, 0);
    EXPECT_EQ(in.Antrann, 2);
    EXPECT_EQ(in.Antsteg, 0);
    EXPECT_EQ(in.ForlDjup, 3);
    EXPECT_EQ(in.LuftTemp, 4);
    EXPECT_EQ(in.MarkTemp, 4);
    EXPECT_EQ(in.Resistiv, 2);
    EXPECT_EQ(in.Markror, "4");
    EXPECT_EQ(in.Luftkab, "1");
    EXPECT_EQ(in.InmatnText, "25");
    EXPECT_EQ(in.Sida, 1);
}

TEST_F(Fonster, EttIndexUtanPostLamnarValet)
{
    f.Material.setValtIndex(Ledarmaterial::Al_Cu);
    f.Material.setValtIndex(Inget_Val);
    f.Material.setValtIndex(Ledarmaterial::FeAl + 1);
    EXPECT_EQ(f.Material.valtIndex(), Ledarmaterial::Al_Cu);
    EXPECT_EQ(f.Las_Kabelfall().Material, Ledarmaterial::Al_Cu);
}

// How many calculations one user action runs, nested runs included. Each real change of a
// control runs its handler once; setting a value a control already has runs nothing.
struct Handling {
    const char* namn;
    std::function<void(NyOverlast&)> fore;
    std::function<void(NyOverlast&)> handling;
    int berakningar;
};

class Antal : public Fonster, public testing::WithParamInterface<Handling> {};

TEST_P(Antal, Berakningar)
{
    GetParam().fore(f);
    const int fore = f.Antal_Berakningar();
    GetParam().handling(f);
    EXPECT_EQ(f.Antal_Berakningar() - fore, GetParam().berakningar);
}

void inget(NyOverlast&) {}

INSTANTIATE_TEST_SUITE_P(
    Start, Antal,
    testing::Values(
        // One per grouping box that the copy changes, and one at the end.
        Handling{"ParalednTre", inget, [](NyOverlast& f) { f.Paraledn.setText("3"); }, 4},
        Handling{"ParalednTomt", inget, [](NyOverlast& f) { f.Paraledn.setText(""); }, 0},
        // "1" goes into Paraledn and on into the three boxes that held "3": 3 + 1, and the
        // refill's own calculation.
        Handling{"ParalednTomtLamnat",
                 [](NyOverlast& f) {
                     f.Paraledn.setText("3");
                     f.Paraledn.setText("");
                 },
                 [](NyOverlast& f) { f.Paraledn.tappaFokus(); }, 5},
        Handling{"ParalednLamnat", inget, [](NyOverlast& f) { f.Paraledn.tappaFokus(); }, 0},
        Handling{"LuftkabTomt", inget, [](NyOverlast& f) { f.Luftkab.setText(""); }, 0},
        // The refill's change handler, then the refill's own calculation.
        Handling{"LuftkabTomtLamnat", [](NyOverlast& f) { f.Luftkab.setText(""); },
                 [](NyOverlast& f) { f.Luftkab.tappaFokus(); }, 2},
        Handling{"MarkrorTomtLamnat", [](NyOverlast& f) { f.Markror.setText(""); },
                 [](NyOverlast& f) { f.Markror.tappaFokus(); }, 2},
        Handling{"IsolberorFullskarm",
                 [](NyOverlast& f) {
                     f.Material.setValtIndex(Ledarmaterial::Al_Cu);
                     f.Isol.setValtIndex(Isoleringstyp::PEX_EPR);
                 },
                 [](NyOverlast& f) { f.Isolberor.setVarde(1); }, 0},
        Handling{"IsolberorMineral", [](NyOverlast& f) { f.Isol.setValtIndex(Isoleringstyp::Mineral_70); },
                 [](NyOverlast& f) { f.Isolberor.setVarde(1); }, 1},
        Handling{"SammaValIgen", inget,
                 [](NyOverlast& f) {
                     f.Ledning.setValtIndex(Ledningstyp::Flerledare);
                     f.DirLuft(14).setVarde(1);
                     f.Stegavst(0).valj();
                     f.InmatnText.setText("25");
                     f.SSTab1.setFlik(0);
                 },
                 0},
        // The tick of DirLuft(15) calculates, then the insulation rule.
        Handling{"Luftledning", inget,
                 [](NyOverlast& f) { f.Ledning.setValtIndex(Ledningstyp::Luftledning_Vagratt); }, 2},
        // The spacing reset calculates through its option, then the tick's own handler.
        Handling{"Mark1MedAvstand",
                 [](NyOverlast& f) {
                     f.Mark1.setVarde(1);
                     f.MarkAvst(2).valj();
                 },
                 [](NyOverlast& f) { f.Mark1.setVarde(0); }, 2},
        Handling{"Mark1", inget, [](NyOverlast& f) { f.Mark1.setVarde(1); }, 1},
        Handling{"Flikbyte", inget, [](NyOverlast& f) { f.SSTab1.setFlik(1); }, 1},
        Handling{"Skyddstyp", inget, [](NyOverlast& f) { f.InmatnBox.setValtIndex(Skyddstyp::Dvargbrytare); }, 1},
        Handling{"HjalpOchGranska", inget,
                 [](NyOverlast& f) {
                     f.Command2.klicka();
                     f.Granska.klicka();
                     f.SkrivUt.klicka();
                 },
                 0}),
    Namn<Handling>);

}  // namespace
}  // namespace dim::test
