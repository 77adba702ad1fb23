// A user's change on a widget runs the model's handlers exactly as often as the same change
// made on the model alone: the mirror back onto the widgets never reaches the model again.
#include "records/Listindex.h"
#include "tests/gui/Fonsterfixtur.h"

#include <QTabBar>

#include <functional>

namespace dim::test {
namespace {

// One row of the table: the same change made by hand on a widget and directly on a model. The name
// ends up in the test's name, so it must be unique and hold only letters, digits or underscores.
struct Andring {
    const char* namn;
    std::function<void(FonsterTest&, NyOverlast&)> iFonstret;
    std::function<void(NyOverlast&)> iModellen;
};

// The helpers are protected in the fixture and the table's lambdas are not members, so they are
// made public here. The lambdas' static_cast to Eko holds because the test body passes itself, and
// TEST_P derives it from Eko.
class Eko : public FonsterTest, public testing::WithParamInterface<Andring> {
public:
    // The fixture's helpers for the table's actions.
    using FonsterTest::klicka;
    using FonsterTest::markeraAllt;
    using FonsterTest::valjIListan;
    using FonsterTest::hitta;
};

TEST_P(Eko, AnvandarensAndringKorHandlernaEnGang)
{
    FalskHjalp h;
    FalskAvslutare s;
    // The comparison model has its own fakes and no window, and is loaded like the fixture's, so
    // both start from the same state.
    NyOverlast ensam(h, s, decimaltecken(QLocale()));
    ensam.Form_Load();
    // Counted after Form_Load, so that only the calculations of the change itself are compared.
    const int ensamFore = ensam.Antal_Berakningar();
    GetParam().iModellen(ensam);
    const int ensamAntal = ensam.Antal_Berakningar() - ensamFore;

    const int fore = m.Antal_Berakningar();
    GetParam().iFonstret(*this, m);
    // Without this, a change that reached no handler on either side would pass as 0 equal to 0.
    EXPECT_GT(ensamAntal, 0);
    EXPECT_EQ(m.Antal_Berakningar() - fore, ensamAntal);
    EXPECT_EQ(m.Stromv.text(), ensam.Stromv.text());
    EXPECT_EQ(m.ResText.text(), ensam.ResText.text());
}

INSTANTIATE_TEST_SUITE_P(
    Kontrollslag, Eko,
    testing::Values(
        Andring{"Kryssruta", [](FonsterTest& t, NyOverlast& m) { static_cast<Eko&>(t).klicka(m.DirLuft(13)); },
                [](NyOverlast& m) { m.DirLuft(13).setVarde(1); }},
        Andring{"Kombinationsruta",
                [](FonsterTest& t, NyOverlast& m) {
                    // Picked by its text here but by index in the model, so the row holds only
                    // while both mean the same entry.
                    static_cast<Eko&>(t).valjIListan(m.Ledning, QString::fromUtf8("Luftledn. vågrätt"));
                },
                [](NyOverlast& m) { m.Ledning.setValtIndex(Ledningstyp::Luftledning_Vagratt); }},
        Andring{"Alternativknapp", [](FonsterTest& t, NyOverlast& m) { static_cast<Eko&>(t).klicka(m.Stegavst(1)); },
                [](NyOverlast& m) { m.Stegavst(1).valj(); }},
        Andring{"Textruta",
                [](FonsterTest& t, NyOverlast& m) {
                    // With the old text selected, the single key replaces it, which makes one
                    // change, as setText does.
                    static_cast<Eko&>(t).markeraAllt(m.Paraledn);
                    QTest::keyClick(static_cast<Eko&>(t).hitta(m.Paraledn), Qt::Key_3);
                },
                [](NyOverlast& m) { m.Paraledn.setText("3"); }},
        Andring{"TomTextrutaSomLamnas",
                [](FonsterTest& t, NyOverlast& m) {
                    static_cast<Eko&>(t).markeraAllt(m.Luftkab);
                    QTest::keyClick(static_cast<Eko&>(t).hitta(m.Luftkab), Qt::Key_Backspace);
                    // Tab moves the focus out of the emptied box; the model's counterpart is
                    // tappaFokus after the empty text.
                    QTest::keyClick(static_cast<Eko&>(t).hitta(m.Luftkab), Qt::Key_Tab);
                },
                [](NyOverlast& m) {
                    m.Luftkab.setText("");
                    m.Luftkab.tappaFokus();
                }},
        Andring{"Flik",
                [](FonsterTest& t, NyOverlast& m) {
                    auto* rad = static_cast<Eko&>(t).hitta<QTabBar>(m.SSTab1);
                    QTest::mouseClick(rad, Qt::LeftButton, {}, rad->tabRect(1).center());
                },
                [](NyOverlast& m) { m.SSTab1.setFlik(1); }}),
    [](const testing::TestParamInfo<Andring>& info) { return std::string(info.param.namn); });

}  // namespace
}  // namespace dim::test
