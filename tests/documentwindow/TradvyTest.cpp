// The list window as the installation's tree: each circuit indented under the one that
// feeds it and the branches open, a branch closed by the user staying closed, the feeder
// chosen from the other rows' names as one step to take back, and the sum of what a board
// feeds. The model stays a consistent tree through every edit (Qt's own model tester).
#include "tests/documentwindow/Projektfixtur.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

#include <set>

namespace dim::test {
namespace {

// The board after its final circuits, the service cable last.
const char* const Anlaggning = "Beteckning;Matas från;Belastningsström;Längd\n"
                               "Belysning;UC1;10;20\n"     // 0
                               "UC1;Huvudcentral;;40\n"    // 1
                               "Uttag kök;UC2;16;15\n"     // 2
                               "UC2;Huvudcentral;;30\n"    // 3
                               "Huvudcentral;Servis;;5\n"  // 4
                               "Motor;UC1;25;12\n"         // 5
                               "Servis;;;25\n";            // 6

class Tradvy : public ProjektTest {
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        ASSERT_TRUE(styrning->oppnaFil(skriv("anlaggning.csv", Anlaggning)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(styrning->listfonster()));
        QApplication::processEvents();
    }
    int kolumn(const char* rubrik) const { return modell().kolumn(QString::fromUtf8(rubrik)); }
    // The row of the list that the view shows above this one, -1 at the top.
    int forelder(int rad) const { return styrning->listfonster()->listrad(visad(rad, 0).parent()); }
    QRect ruta(int rad) const { return tabell()->visualRect(visad(rad, 0)); }
    // The user opens the feeder's cell and chooses a name, or types one.
    QComboBox* oppnaMatare(int rad)
    {
        tabell()->edit(visad(rad, kolumn("Matas från")));
        return tabell()->viewport()->findChild<QComboBox*>(QStringLiteral("Matarval"));
    }
};

TEST_F(Tradvy, VarjeRadIndragenUnderSinMatareOchGrenarnaOppna)
{
    const int matare[] = {1, 4, 3, 4, 6, 1, -1};
    for (int rad = 0; rad < 7; ++rad) EXPECT_EQ(forelder(rad), matare[rad]) << rad;
    for (int rad : {0, 1, 2, 3, 4, 5}) {
        EXPECT_TRUE(ruta(rad).isValid()) << "shown: " << rad;
        EXPECT_GT(ruta(rad).left(), ruta(matare[rad]).left()) << "indented under its feeder: " << rad;
        EXPECT_GT(ruta(rad).top(), ruta(matare[rad]).top()) << "below its feeder: " << rad;
    }
    EXPECT_LT(ruta(1).top(), ruta(3).top()) << "the boards of one feeder in the file's order";
    EXPECT_LT(ruta(0).top(), ruta(5).top());
    EXPECT_EQ(cell(1, "Matas från"), "Huvudcentral");
    EXPECT_EQ(cell(1, "Matad belastning"), "35 A") << "10 A and 25 A below it";
    EXPECT_EQ(cell(3, "Matad belastning"), "16 A");
    EXPECT_EQ(cell(4, "Matad belastning"), "") << "the boards it feeds give no figure of their own";
    EXPECT_EQ(cell(0, "Matad belastning"), "");
}

// A branch the user closes stays closed while the list changes around it; a new one opens.
// (Selecting a row inside a closed branch opens it, as the row must be seen.)
TEST_F(Tradvy, EnStangdGrenForblirStangd)
{
    tabell()->collapse(visad(3, 0));
    EXPECT_FALSE(tabell()->isExpanded(visad(3, 0)));
    EXPECT_FALSE(ruta(2).isValid()) << "its circuit is hidden";
    valjRad(0);
    styrning->listfonster()->laggTill(true);  // a second "Belysning" below the first
    ASSERT_EQ(rader(), 8);
    EXPECT_EQ(forelder(1), 2);
    EXPECT_EQ(cell(4, "Beteckning"), "UC2") << "one place down in the list";
    EXPECT_FALSE(tabell()->isExpanded(visad(4, 0)));
    EXPECT_TRUE(tabell()->isExpanded(visad(2, 0)));
    EXPECT_TRUE(tabell()->isExpanded(visad(5, 0)));
    styrning->Angra();
    ASSERT_EQ(rader(), 7);
    EXPECT_FALSE(tabell()->isExpanded(visad(3, 0)));
    EXPECT_TRUE(tabell()->isExpanded(visad(1, 0)));

    // Two rows named "Huvudcentral": the boards' feeder is no longer one row, and they stand
    // at the top, each as it was.
    valjRad(4);
    styrning->listfonster()->laggTill(true);
    EXPECT_EQ(forelder(1), -1);
    EXPECT_EQ(forelder(3), -1);
    EXPECT_EQ(forelder(0), 1);
    EXPECT_FALSE(tabell()->isExpanded(visad(3, 0)));
    EXPECT_TRUE(tabell()->isExpanded(visad(1, 0)));
    styrning->Angra();
    EXPECT_EQ(forelder(3), 4);
    EXPECT_FALSE(tabell()->isExpanded(visad(3, 0)));
}

TEST_F(Tradvy, MatarenValjsBlandDeAndraRadernasNamnOchAngrasSomEttSteg)
{
    QComboBox* val = oppnaMatare(0);
    ASSERT_NE(val, nullptr);
    QStringList namn;
    for (int i = 0; i < val->count(); ++i) namn << val->itemText(i);
    EXPECT_EQ(namn, (QStringList{"", "UC1", "Uttag kök", "UC2", "Huvudcentral", "Motor", "Servis"}))
        << "empty for a point of connection, then every other row's name, not its own";
    EXPECT_EQ(val->currentText(), "UC1");
    val->setCurrentIndex(namn.indexOf("UC2"));
    QTest::keyClick(val, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(cell(0, "Matas från"), "UC2");
    EXPECT_EQ(forelder(0), 3);
    EXPECT_EQ(cell(3, "Matad belastning"), "26 A") << "16 A and now 10 A";
    EXPECT_EQ(cell(1, "Matad belastning"), "25 A");
    EXPECT_TRUE(styrning->andrad());
    EXPECT_TRUE(styrning->projekt().text().find("Belysning;UC2;10;20") != std::string::npos);

    styrning->Angra();
    EXPECT_EQ(forelder(0), 1);
    EXPECT_EQ(cell(1, "Matad belastning"), "35 A");
    EXPECT_FALSE(styrning->andrad());
    styrning->GorOm();
    EXPECT_EQ(forelder(0), 3);

    // Emptied: the row starts at a point of connection of its own.
    val = oppnaMatare(0);
    ASSERT_NE(val, nullptr);
    val->setCurrentIndex(0);
    QTest::keyClick(val, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(forelder(0), -1);
    EXPECT_EQ(cell(0, "Matas från"), "");
}

// A new name for a board takes its circuits to the top, where their unknown feeder shows;
// undo brings them back under it.
TEST_F(Tradvy, EttNyttNamnPaCentralenFlyttarDessGrupper)
{
    tabell()->edit(visad(1, 0));
    auto* ruta = tabell()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(ruta, nullptr);
    QTest::keyClick(ruta, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ruta, "UC9");
    QTest::keyClick(ruta, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(forelder(0), -1);
    EXPECT_EQ(forelder(5), -1);
    EXPECT_EQ(forelder(1), 4) << "the board itself stays where it was";
    EXPECT_EQ(forelder(2), 3);
    styrning->Angra();
    EXPECT_EQ(forelder(0), 1);
    EXPECT_EQ(forelder(5), 1);
}

// F1 opens the help at the page on the network where the user stands in the feeder's cell or
// the load it feeds, and at the page on the list elsewhere.
TEST_F(Tradvy, F1IMatarensKolumnOppnarSidanOmNatet)
{
    styrning->listfonster()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(styrning->listfonster()));
    const std::pair<const char*, Hjalpsida> fall[] = {
        {"Matas från", Hjalpsida::Natet}, {"Matad belastning", Hjalpsida::Natet}, {"Kabel", Hjalpsida::Kabellista}};
    for (const auto& [rubrik, sida] : fall) {
        tabell()->setCurrentIndex(visad(1, kolumn(rubrik)));
        const int fore = hjalp.anrop;
        QTest::keyClick(tabell(), Qt::Key_F1);
        EXPECT_EQ(hjalp.anrop, fore + 1) << rubrik;
        EXPECT_EQ(hjalp.sida, sida) << rubrik;
    }
}

// The example installation: a longer feeder UC1 in the main window changes UC1 and the two
// circuits it feeds, their start values from its end, and nothing else; undo gives every
// row back as it was, and the list shows each.
TEST_F(ProjektTest, EnAndringIFonstretAndrarRadernaUnderOchBaraDem)
{
    ASSERT_TRUE(
        styrning->oppnaFil(skriv("anlaggning.csv", las(QStringLiteral(DIM_KALLKATALOG "/examples/anlaggning.csv")))));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(styrning->listfonster()));
    const std::vector<Projektrad> fore = styrning->projekt().rader();
    ASSERT_EQ(fore.size(), 7u);
    ASSERT_EQ(fore[1].Beteckning, "UC1");
    const QString ik1Belysning = cell(3, "Ik1 vid slutet");
    // The tree's figures and the device's checks as the list writes them.
    EXPECT_EQ(cell(1, "Ik3 max vid början"), "6832 A");
    EXPECT_EQ(cell(4, "Δu totalt %"), "4,02");
    EXPECT_EQ(cell(4, "Spänningsfall"), "nej");
    EXPECT_TRUE(data(4, "Spänningsfall", Qt::ForegroundRole).isValid()) << "in the failing colour";
    EXPECT_EQ(cell(3, "Brytförmåga"), "ja");
    EXPECT_EQ(cell(3, "Selektivitet"), "Selektivt upp till 450 A");
    EXPECT_FALSE(data(3, "Selektivitet", Qt::ForegroundRole).isValid());
    EXPECT_EQ(cell(0, "Selektivitet"), "") << "not fed from another";
    valjRad(1);
    m.Langd.setText("60");
    QApplication::processEvents();
    const std::vector<Projektrad>& efter = styrning->projekt().rader();
    const std::set<int> under = {1, 3, 4};  // UC1, Belysning, Uttag kök
    for (int i = 0; i < 7; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (under.count(i)) {
            EXPECT_NE(efter[k].resultat, fore[k].resultat) << fore[k].Beteckning;
            EXPECT_EQ(efter[k].fel, "") << fore[k].Beteckning;
        } else {
            EXPECT_EQ(efter[k], fore[k]) << fore[k].Beteckning;
        }
    }
    for (const int i : {3, 4}) {
        const std::size_t k = static_cast<std::size_t>(i);
        EXPECT_NE(Utdatatext(efter[k], "Ik3 max vid början"), Utdatatext(fore[k], "Ik3 max vid början"))
            << "from UC1's end: " << fore[k].Beteckning;
        EXPECT_FALSE(Utdatatext(efter[k], "Ik3 max vid början").empty());
    }
    EXPECT_NE(cell(3, "Ik1 vid slutet"), ik1Belysning) << "the list shows the row below";
    EXPECT_EQ(cell(1, "Matad belastning"), "16 A") << "the load it feeds is the same";

    styrning->Angra();
    EXPECT_EQ(styrning->projekt().rader(), fore);
    EXPECT_EQ(cell(3, "Ik1 vid slutet"), ik1Belysning);
    EXPECT_FALSE(styrning->andrad());
}

TEST_F(Tradvy, ModellenEttKonsekventTradGenomVarjeAndring)
{
    QAbstractItemModelTester provare(&modell(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Kabellistafonster* lista = styrning->listfonster();
    valjRad(4);
    lista->flytta(1);
    lista->flytta(-1);
    lista->laggTill(true);
    lista->taBort(false);
    valjRad(1);
    lista->taBort(false);  // its circuits go to the top
    EXPECT_EQ(forelder(0), -1);
    styrning->Angra();
    EXPECT_EQ(forelder(0), 1);
    styrning->GorOm();
    styrning->Angra();
    // Sorted by a heading: each feeder's rows among themselves.
    QHeaderView* rubriker = tabell()->header();
    QTest::mouseClick(rubriker->viewport(), Qt::LeftButton, {},
                      QPoint(rubriker->sectionViewportPosition(0) + 5, rubriker->height() / 2));
    EXPECT_EQ(forelder(5), 1);
    EXPECT_LT(ruta(0).top(), ruta(5).top()) << "Belysning before Motor";
    QTest::mouseClick(rubriker->viewport(), Qt::LeftButton, {},
                      QPoint(rubriker->sectionViewportPosition(0) + 5, rubriker->height() / 2));
    EXPECT_GT(ruta(0).top(), ruta(5).top());
    valjRad(5);
    EXPECT_EQ(styrning->koppling().vald(), 5);
    lista->laggTill(true);
    EXPECT_EQ(forelder(6), 1) << "the copy under the same board";
}

}  // namespace
}  // namespace dim::test
