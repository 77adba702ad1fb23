// The services the window gives its model: the help button, the exit and the regional
// decimal separator.
#include "tests/gui/Fonsterfixtur.h"
#include "window/qt/Fonstertjanster.h"

namespace dim::test {
namespace {

using Kommandon = FonsterTest;

TEST_F(Kommandon, HjalpOchAvslutaNarModellen)
{
    klicka(m.Command2);
    EXPECT_EQ(hjalp.anrop, 1);
    klicka(m.Avbryt);
    EXPECT_EQ(slut.anrop, 1);
}

TEST(Programslut, AvslutaStangerFonstret)
{
    FalskHjalp hjalp;
    Programslut slut;
    NyOverlast m(hjalp, slut, ',');
    NyOverlastFonster fonster(m);
    m.Form_Load();
    fonster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fonster));
    auto* avsluta = fonster.findChild<QWidget*>("Avbryt");
    ASSERT_NE(avsluta, nullptr);
    QTest::mouseClick(avsluta, Qt::LeftButton);
    // The click is handled before mouseClick returns, so no wait is needed.
    EXPECT_FALSE(fonster.isVisible());
}

// One region and the separator expected for it. The test name is taken from namn, so it must be
// unique and hold only letters, digits or underscores.
struct Regional {
    const char* namn;
    QLocale::Language sprak;
    QLocale::Territory land;
    char tecken;
};

class Decimaltecken : public testing::TestWithParam<Regional> {};

TEST_P(Decimaltecken, FoljerDeRegionalaInstallningarna)
{
    // The locale is built from the row, so the machine's own settings do not affect the result.
    EXPECT_EQ(decimaltecken(QLocale(GetParam().sprak, GetParam().land)), GetParam().tecken);
}

// German appears twice with different answers, a comma for Germany and a point for Switzerland, so
// the language alone cannot decide.
INSTANTIATE_TEST_SUITE_P(
    Lander, Decimaltecken,
    testing::Values(Regional{"Sverige", QLocale::Swedish, QLocale::Sweden, ','},
                    Regional{"Tyskland", QLocale::German, QLocale::Germany, ','},
                    Regional{"USA", QLocale::English, QLocale::UnitedStates, '.'},
                    Regional{"Schweiz", QLocale::German, QLocale::Switzerland, '.'},
                    // The Arabic decimal separator is neither; the model writes a point.
                    Regional{"Egypten", QLocale::Arabic, QLocale::Egypt, '.'}),
    [](const testing::TestParamInfo<Regional>& info) { return std::string(info.param.namn); });

}  // namespace
}  // namespace dim::test
