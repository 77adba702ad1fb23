// The controls that belong to an installation choice follow its tick; a ground choice's
// spacing starts over at "Inget avstånd" on every tick and untick.
#include "records/Listindex.h"
#include "tests/window/Fonster.h"

#include <string>
#include <vector>

namespace dim::test {
namespace {

using test::PrintTo;

// The controls that follow the tick of DirLuft(13). The pointers go into the window passed in, so
// the list must not outlive it.
std::vector<const Kontroll*> rannan(const NyOverlast& f)
{
    return {&f.Rannlok(0), &f.Rannlok(1), &f.Rannavst(0), &f.Rannavst(1), &f.Rannant, &f.Antrann};
}

// The same for DirLuft(14), which is ticked from the start, so these controls begin visible.
std::vector<const Kontroll*> stegen(const NyOverlast& f)
{
    return {&f.Stegavst(0), &f.Stegavst(1), &f.Stegant, &f.Antsteg};
}

void forvantaSynliga(const std::vector<const Kontroll*>& kontroller, bool synlig)
{
    for (const Kontroll* k : kontroller) EXPECT_EQ(k->synlig(), synlig) << k->objektnamn();
}

// Each kryssa call flips the tick, and 13 starts unticked, so the three calls show, hide and show.
// The choices made in between must survive the hiding, unlike the ground spacings further down.
TEST_F(Fonster, RannansKontrollerFoljerKrysset)
{
    kryssa(f.DirLuft(13));
    forvantaSynliga(rannan(f), true);
    f.Rannlok(1).valj();
    f.Rannavst(1).valj();
    f.Antrann.setValtIndex(2);

    kryssa(f.DirLuft(13));
    forvantaSynliga(rannan(f), false);
    kryssa(f.DirLuft(13));
    forvantaSynliga(rannan(f), true);
    EXPECT_TRUE(f.Rannlok(1).vald());
    EXPECT_TRUE(f.Rannavst(1).vald());
    EXPECT_EQ(f.Antrann.text(), ">2");
    // The ladder has its own tick and must not be touched by what happens to the tray.
    forvantaSynliga(stegen(f), true);
}

// 14 starts ticked, so the first kryssa hides the controls and the second brings them back with
// the choices made before.
TEST_F(Fonster, StegensKontrollerFoljerKrysset)
{
    f.Stegavst(1).valj();
    f.Antsteg.setValtIndex(1);
    kryssa(f.DirLuft(14));
    forvantaSynliga(stegen(f), false);
    kryssa(f.DirLuft(14));
    forvantaSynliga(stegen(f), true);
    EXPECT_TRUE(f.Stegavst(1).vald());
    EXPECT_EQ(f.Antsteg.text(), "2");
}

// The rule is a value equal to 1, not a value other than 0. setVarde is used directly because a
// click would not give the value 2.
TEST_F(Fonster, AnnatVardeAnEttRaknasSomInteIkryssat)
{
    f.DirLuft(13).setVarde(1);
    forvantaSynliga(rannan(f), true);
    f.DirLuft(13).setVarde(2);
    forvantaSynliga(rannan(f), false);
    f.Mark1.setVarde(1);
    EXPECT_TRUE(f.Markkab.synlig());
    f.Mark1.setVarde(2);
    EXPECT_FALSE(f.Markkab.synlig());
}

// One row for each ground choice: the tick box, its spacing group and the controls that follow the
// tick. They are functions so that each test can apply them to its own window.
struct Markval {
    const char* namn;
    Kryssruta& (*ruta)(NyOverlast&);
    Grupp<Alternativknapp>& (*avstand)(NyOverlast&);
    std::vector<const Kontroll*> (*beroende)(const NyOverlast&);
};

class Mark : public Fonster, public testing::WithParamInterface<Markval> {};

TEST_P(Mark, VisasOchAvstandetBorjarOm)
{
    Kryssruta& ruta = GetParam().ruta(f);
    Grupp<Alternativknapp>& avstand = GetParam().avstand(f);
    // The groups differ in size, so the indexes come from the group itself. The last one is 4 for
    // MarkAvst and 3 for RorAvst.
    const std::vector<int> index = avstand.index();
    // Checks the whole group: index 0 selected and each other index clear.
    auto forvantaIngetAvstand = [&] {
        for (int i : index) EXPECT_EQ(avstand(i).vald(), i == 0) << avstand(i).objektnamn();
    };

    kryssa(ruta);
    forvantaSynliga(GetParam().beroende(f), true);
    // Moves away from index 0 first; otherwise the check after the untick would hold even if
    // nothing had been reset.
    avstand(index.back()).valj();

    kryssa(ruta);
    forvantaSynliga(GetParam().beroende(f), false);
    forvantaIngetAvstand();

    // The tick resets it too, whatever was selected while the group was hidden.
    avstand(1).valj();
    kryssa(ruta);
    forvantaSynliga(GetParam().beroende(f), true);
    forvantaIngetAvstand();
    forvantaEnHelBerakning();
}

// The written return types are needed: without them the lambdas would return copies and would not
// convert to the function pointers in Markval.
INSTANTIATE_TEST_SUITE_P(
    Start, Mark,
    testing::Values(
        Markval{"DirektIMark", [](NyOverlast& f) -> Kryssruta& { return f.Mark1; },
                [](NyOverlast& f) -> Grupp<Alternativknapp>& { return f.MarkAvst; },
                [](const NyOverlast& f) -> std::vector<const Kontroll*> {
                    return {&f.Anhop(2), &f.Markkab, &f.Mavstand};
                }},
        Markval{"IRorIMark", [](NyOverlast& f) -> Kryssruta& { return f.Mark2; },
                [](NyOverlast& f) -> Grupp<Alternativknapp>& { return f.RorAvst; },
                [](const NyOverlast& f) -> std::vector<const Kontroll*> {
                    return {&f.Anhop(3), &f.Markror, &f.Roravstand};
                }}),
    Namn<Markval>);

// Installation choices add up: ticking the tray and both ground choices must not untick the
// ladder, and the controls of all four must show together.
TEST_F(Fonster, FleraValSamtidigtILuftOchMark)
{
    kryssa(f.DirLuft(13));
    kryssa(f.Mark1);
    kryssa(f.Mark2);
    forvantaSynliga(rannan(f), true);
    forvantaSynliga(stegen(f), true);
    forvantaSynliga({&f.Anhop(2), &f.Markkab, &f.Mavstand, &f.Anhop(3), &f.Markror, &f.Roravstand}, true);
    for (const Kryssruta* k : {&f.DirLuft(13), &f.DirLuft(14), &f.Mark1, &f.Mark2}) EXPECT_EQ(k->varde(), 1);
    forvantaEnHelBerakning();
}

}  // namespace
}  // namespace dim::test

namespace dim::test {
namespace {

// The line under the cable's lists tells of ALUS's overriding rules exactly while ALUS is
// chosen, and the rules still act.
TEST_F(Fonster, AlusregelnSynsBaraMedAlus)
{
    EXPECT_FALSE(f.Alusregel.synlig());
    EXPECT_EQ(f.Alusregel.caption(), "Hängspiral ALUS: alltid Al/Al, PEX/EPR, hängande fritt");
    // Starts at the cable type already selected and passes ALUS at index 3, so the line has to
    // appear there and disappear again at 4 and 5.
    for (int ledning = 0; ledning < static_cast<int>(f.Ledning.poster().size()); ++ledning) {
        f.Ledning.setValtIndex(ledning);
        EXPECT_EQ(f.Alusregel.synlig(), ledning == Ledningstyp::Hangspiral_ALUS) << f.Ledning.post(ledning);
    }
    f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS);
    // Picks copper after ALUS, so the rule has to act on a later change of material too. The
    // selection must end at Al_Al, index 2, and not stay at 0.
    f.Material.setValtIndex(Ledarmaterial::Cu_Cu);
    EXPECT_EQ(f.Material.valtIndex(), Ledarmaterial::Al_Al) << "the rule no longer overrides";
    EXPECT_TRUE(f.Alusregel.synlig());
}

}  // namespace
}  // namespace dim::test
