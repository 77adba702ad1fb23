// Every input is reachable and usable without a mouse, in the window's reading order.
#include "records/Listindex.h"
#include "tests/gui/Fonsterfixtur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>

#include <vector>

namespace dim::test {
namespace {

using Tangentbord = FonsterTest;

// One line, so that a failure shows the whole round.
std::string rad(const std::vector<std::string>& namn)
{
    std::string ut;
    for (const std::string& n : namn) ut += n + ' ';
    return ut;
}

// The names the Tab key passes through from the tab bar until it comes round again.
std::vector<std::string> tabbvarv(QWidget* start)
{
    std::vector<std::string> namn;
    start->setFocus(Qt::TabFocusReason);
    for (int steg = 0; steg < 200; ++steg) {
        QWidget* f = QApplication::focusWidget();
        if (!f) break;
        namn.push_back(f->objectName().toStdString());
        QTest::keyClick(f, Qt::Key_Tab);
        if (QApplication::focusWidget() == start) break;
    }
    return namn;
}

TEST_F(Tangentbord, TabbordningenFoljerFonstretsLasordning)
{
    // At start the trays, the insulation box and the ground controls are hidden. Of an
    // option group the Tab key stops at the selected option; the arrow keys choose within.
    std::vector<std::string> vantat = {"SSTab1",    "InmatnText", "InmatnBox", "ResText",   "StromInst",
                                       "Granska",   "SkrivUt",    "Avbryt",    "Command2",  "Ledning",
                                       "Paraledn",  "Material",   "Isol",      "Forlsatt",  "RedtionFaktor",
                                       "Stromv",    "LuftTemp",   "Luftkab"};
    for (int i = 1; i <= 14; ++i) vantat.push_back("DirLuft_" + std::to_string(i));
    for (const char* n : {"Stegavst_0", "Antsteg", "DirLuft_15"}) vantat.push_back(n);
    for (int i = 1; i <= 7; ++i) vantat.push_back("RorLuft_" + std::to_string(i));
    for (const char* n : {"MarkTemp", "Resistiv", "ForlDjup", "Mark1", "Mark2"}) vantat.push_back(n);

    EXPECT_EQ(fokus(), hitta(m.InmatnText)) << "the window opens with the focus in the input value";
    EXPECT_EQ(rad(tabbvarv(hitta(m.SSTab1))), rad(vantat));
}

TEST_F(Tangentbord, DeBeroendeKontrollernaFarSinPlatsIOrdningenNarDeVisas)
{
    m.DirLuft(13).setVarde(1);
    m.Mark1.setVarde(1);
    const std::vector<std::string> varv = tabbvarv(hitta(m.SSTab1));
    auto efter = [&](const std::string& namn) {
        for (std::size_t i = 0; i + 1 < varv.size(); ++i)
            if (varv[i] == namn) return varv[i + 1];
        return std::string("(none)");
    };
    EXPECT_EQ(efter("DirLuft_13"), "Rannlok_0");
    EXPECT_EQ(efter("Rannlok_0"), "Rannavst_0");
    EXPECT_EQ(efter("Rannavst_0"), "Antrann");
    EXPECT_EQ(efter("Antrann"), "DirLuft_14");
    EXPECT_EQ(efter("Mark1"), "Markkab");
    EXPECT_EQ(efter("Markkab"), "MarkAvst_0");
    EXPECT_EQ(efter("MarkAvst_0"), "Mark2");
}

TEST_F(Tangentbord, MellanslagKryssarRutan)
{
    hitta(m.Luftkab)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    ASSERT_EQ(fokus(), hitta(m.DirLuft(1)));
    QTest::keyClick(fokus(), Qt::Key_Space);
    EXPECT_EQ(m.DirLuft(1).varde(), 1);
    EXPECT_TRUE(hitta<QCheckBox>(m.DirLuft(1))->isChecked());
    QTest::keyClick(fokus(), Qt::Key_Space);
    EXPECT_EQ(m.DirLuft(1).varde(), 0);
}

TEST_F(Tangentbord, PilarValjerAlternativIGruppen)
{
    hitta(m.Stegavst(0))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Right);
    EXPECT_TRUE(m.Stegavst(1).vald());
    EXPECT_FALSE(m.Stegavst(0).vald());
    EXPECT_TRUE(hitta<QRadioButton>(m.Stegavst(1))->isChecked());
}

TEST_F(Tangentbord, PilarValjerPostOchFlik)
{
    hitta(m.Ledning)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Down);
    EXPECT_EQ(m.Ledning.valtIndex(), Ledningstyp::Enledare_Triangel);
    EXPECT_EQ(hitta<QComboBox>(m.Ledning)->currentIndex(), Ledningstyp::Enledare_Triangel);

    hitta(m.SSTab1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Right);
    EXPECT_EQ(m.SSTab1.flik(), 1);
    EXPECT_EQ(hitta<QTabBar>(m.SSTab1)->currentIndex(), 1);
}

TEST_F(Tangentbord, KommandonaKorsMedMellanslag)
{
    hitta(m.Command2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Space);
    EXPECT_EQ(hjalp.anrop, 1);
    hitta(m.Avbryt)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fokus(), Qt::Key_Space);
    EXPECT_EQ(slut.anrop, 1);
}

}  // namespace
}  // namespace dim::test
