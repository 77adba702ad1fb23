// A row of the example installation in "Övriga villkor" and in the report's section: where
// its start values come from, the tree's verdicts in the conditions' colours, and the note on
// selectivity; a case that belongs to no list shows none of it.
#include "conditions/qt/Villkorsfonster.h"
#include "conditions/qt/Villkorshallare.h"
#include "cablelist/Radinatet.h"
#include "report/Kabelbeteckning.h"
#include "report/Rapportrader.h"
#include "tests/documentwindow/Projektfixtur.h"

#include <QLabel>

#include <algorithm>

namespace dim::test {
namespace {

class Natvillkor : public ProjektTest {
protected:
    std::unique_ptr<Villkorshallare> hallare;

    void SetUp() override
    {
        ProjektTest::SetUp();
        hallare = std::make_unique<Villkorshallare>(m, fonster.get());
        m.anslut(*hallare);
    }
    void TearDown() override
    {
        ProjektTest::TearDown();
        hallare.reset();
    }
    Villkorsfonster* oppna()
    {
        QTest::keySequence(fonster.get(), QKeySequence(QStringLiteral("Alt+V")));
        EXPECT_TRUE(QTest::qWaitFor([this] { return hallare->finns() && hallare->finns()->isVisible(); }, 1000));
        return hallare->finns();
    }
    static std::vector<std::string> texter(const Villkorsfonster& v, const char* objekt)
    {
        std::vector<std::string> ut;
        for (const QLabel* l : v.natet()->findChildren<QLabel*>(QString::fromUtf8(objekt)))
            ut.push_back(l->text().toStdString());
        return ut;
    }
    static QColor farg(const Villkorsfonster& v, const char* namn)
    {
        for (const QLabel* l : v.natet()->findChildren<QLabel*>(QStringLiteral("NatUtslag")))
            if (l->accessibleName() == QString::fromUtf8(namn)) return l->palette().color(QPalette::WindowText);
        ADD_FAILURE() << "no verdict " << namn;
        return {};
    }
    // A figure in the window's decimal sign.
    std::string tal(std::string t) const
    {
        std::replace(t.begin(), t.end(), ',', m.decimaltecken());
        return t;
    }
    std::vector<std::string> avsnitt() const
    {
        const std::vector<std::string> r = Rapportrader(m.Las_Utfall(), {}, m.decimaltecken());
        const auto borjan = std::find(r.begin(), r.end(), "ÖVRIGA VILLKOR");
        return {borjan, r.end()};
    }
};

TEST_F(Natvillkor, MatadRadVisarNatetIFonstretOchRapporten)
{
    ASSERT_TRUE(
        styrning->oppnaFil(skriv("anlaggning.csv", las(QStringLiteral(DIM_KALLKATALOG "/examples/anlaggning.csv")))));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(styrning->listfonster()));
    ASSERT_EQ(styrning->projekt().rad(3).Beteckning, "Belysning");
    valjRad(3);
    QApplication::processEvents();
    Villkorsfonster* v = oppna();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->natet()->isHidden());
    // Belysning is fed from the end of UC1, which the main window's case alone does not know.
    EXPECT_EQ(
        texter(*v, "NatRad"),
        (std::vector<std::string>{"Ik1 min vid början 936 A och Ik3 max 3578 A, från slutet av ”UC1”",
                                  "Spänningsfall från anslutningspunkten till radens slut " + tal("3,71") + " %"}));
    EXPECT_EQ(
        texter(*v, "NatUtslag"),
        (std::vector<std::string>{
            "Uppfyllt", "Ej kontrollerat: brytarens genomsläppta energi vid Ik3 max är inte kontrollerad: ange I2t",
            "Selektivt upp till 450 A"}));
    EXPECT_EQ(
        texter(*v, "NatSiffror"),
        (std::vector<std::string>{"Ik3 max vid början 3578 A, brytförmåga 6000 A",
                                  "I_nf 79 A i matande skydd, I_f 15 A i radens, I_m,min 450 A i matande skydd"}));
    EXPECT_EQ(texter(*v, "NatAnmarkning"), (std::vector<std::string>{Selektivitetsnotis}));
    // The colours the other conditions use: green met, the text's own not checked.
    EXPECT_EQ(farg(*v, "Brytvillkoret"), QColor(0, 128, 0));
    EXPECT_EQ(farg(*v, "Genomsläpp vid Ik3 max"), v->palette().color(QPalette::WindowText));
    EXPECT_EQ(farg(*v, "Selektiviteten med ”UC1”"), QColor(0, 128, 0));

    // The report's section: the tree after the four conditions, before the longest length.
    const std::vector<std::string> r = avsnitt();
    const std::vector<std::string> natet = {
        "Ik1 min vid början 936 A och Ik3 max 3578 A, från slutet av ”UC1”",
        "Spänningsfall från anslutningspunkten till radens slut " + tal("3,71") + " %",
        "Brytvillkoret: Uppfyllt",
        "  Ik3 max vid början 3578 A, brytförmåga 6000 A",
        "Genomsläpp vid Ik3 max: Ej kontrollerat: brytarens genomsläppta energi vid Ik3 max är inte",
        "    kontrollerad: ange I2t",
        "Selektiviteten med ”UC1”: Selektivt upp till 450 A",
        "  I_nf 79 A i matande skydd, I_f 15 A i radens, I_m,min 450 A i matande skydd",
        "Selektiviteten är bedömd enbart efter standardernas gränser; tillverkarens selektivitetstabeller",
        "    kan ge högre gränser.",
        "Största längd där utlösnings- och spänningsfallsvillkoren uppfylls: 29 m"};
    // Its own conditions run on the start figures from UC1, as the list's columns do (Ik1 at
    // the end 222 A, Utlösningsvillkor ja, Största längd 29 m): not on the case alone, which
    // has no Ik1 and the whole 4 % for its own drop.
    const auto har = [&r](const std::string& rad) { return std::find(r.begin(), r.end(), rad) != r.end(); };
    EXPECT_TRUE(har("Ik1 min vid kabelns början 936 A"));
    EXPECT_TRUE(har("Utlösningsvillkoret: Uppfyllt"));
    EXPECT_TRUE(har("Kortslutningsvillkoret: Uppfyllt"));
    EXPECT_FALSE(har("Ik1 min ej angiven"));
    const auto fran = std::find(r.begin(), r.end(), "  u " + tal("3,61") + " V, Δu " + tal("1,57") + " % av 230 V");
    ASSERT_NE(fran, r.end());
    EXPECT_EQ(std::vector<std::string>(fran + 1, std::min(r.end(), fran + 1 + static_cast<long>(natet.size()))), natet);
}

TEST_F(Natvillkor, FallUtanListaVisarIngetNat)
{
    Villkorsfonster* v = oppna();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->natet()->isHidden());
    EXPECT_TRUE(m.Las_Utfall().natet.tomma());
    m.Langd.setText("25");
    QApplication::processEvents();
    const std::vector<std::string> r = avsnitt();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(
        std::count_if(r.begin(), r.end(), [](const std::string& t) { return t.find("Ik3") != std::string::npos; }), 0);
    EXPECT_EQ(r[r.size() - 2].rfind("Största längd", 0), 0u) << "the longest length follows the conditions";
}

}  // namespace
}  // namespace dim::test
