// A row of the example installation in "Övriga villkor" and in the report's section: where
// its start values come from, the tree's verdicts in the conditions' colours, and the note on
// selectivity; a case that belongs to no list shows none of it.
#include "conditions/qt/Villkorsfonster.h"
#include "conditions/qt/Villkorshallare.h"
#include "cablelist/Radinatet.h"
#include "report/Kabelbeteckning.h"
#include "report/Rapportrader.h"
#include "report/qt/Rapportyta.h"
#include "report/qt/Utskriftshallare.h"
#include "tests/documentwindow/Projektfixtur.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <charconv>
#include <string>

namespace dim::test {
namespace {

class Natvillkor : public ProjektTest {
protected:
    std::unique_ptr<Villkorshallare> hallare;
    std::unique_ptr<Utskriftshallare> granskning;

    void SetUp() override
    {
        ProjektTest::SetUp();
        hallare = std::make_unique<Villkorshallare>(m, fonster.get());
        m.anslut(*hallare);
        granskning = std::make_unique<Utskriftshallare>(m, fonster.get());
        m.anslut(*granskning);
    }
    void TearDown() override
    {
        ProjektTest::TearDown();
        hallare.reset();
        granskning.reset();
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
    static const QLineEdit* ik1(const Villkorsfonster& v) { return v.findChild<QLineEdit*>(QStringLiteral("Ik1")); }
    // The report's section as running text: a line broken for the page joined to its start.
    std::string lopande() const
    {
        std::string ut;
        for (const std::string& r : avsnitt()) {
            const std::size_t indrag = std::min(r.find_first_not_of(' '), r.size());
            ut += (indrag >= 4 ? " " : "\n") + r.substr(indrag);
        }
        return ut;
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
    EXPECT_EQ(texter(*v, "NatUtslag"), (std::vector<std::string>{"Uppfyllt", "Selektivt upp till 450 A"}));
    EXPECT_EQ(
        texter(*v, "NatSiffror"),
        (std::vector<std::string>{"Ik3 max vid början 3578 A, brytförmåga 6000 A",
                                  "I_nf 79 A i matande skydd, I_f 15 A i radens, I_m,min 450 A i matande skydd"}));
    EXPECT_EQ(texter(*v, "NatAnmarkning"), (std::vector<std::string>{Selektivitetsnotis}));
    // Its limit holds from the point of connection; UC1 has used 2,13 % of it.
    const std::string grans = "Längd 25 m, 1-fas 230 V, cos φ " + tal("0,8") +
                              " (förval), spänningsfall högst 4 % (förval) från anslutningspunkten, varav " +
                              tal("1,87") + " % kvar för raden efter " + tal("2,13") + " % fram till dess början";
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("Anvant"))->text().toStdString().substr(0, grans.size()), grans);
    // The colours the other conditions use: green met, the text's own not checked.
    EXPECT_EQ(farg(*v, "Brytvillkoret"), QColor(0, 128, 0));
    EXPECT_EQ(farg(*v, "Selektiviteten med ”UC1”"), QColor(0, 128, 0));

    // The report's section: the tree after the four conditions, before the longest length.
    const std::vector<std::string> r = avsnitt();
    const std::vector<std::string> natet = {
        "Ik1 min vid början 936 A och Ik3 max 3578 A, från slutet av ”UC1”",
        "Spänningsfall från anslutningspunkten till radens slut " + tal("3,71") + " %",
        "Brytvillkoret: Uppfyllt",
        "  Ik3 max vid början 3578 A, brytförmåga 6000 A",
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
    // The breaker's let-through at Ik3 max belongs to the short-circuit condition, which says
    // that without I2t it is not checked.
    const std::string ejI2t = "brytarens genomsläppta energi vid Ik3 max är inte kontrollerad: ange I2t";
    EXPECT_TRUE(har("  " + ejI2t));
    const QLabel* kortslutning = v->findChild<QLabel*>(QStringLiteral("KortslutningsvillkorSiffror"));
    ASSERT_NE(kortslutning, nullptr);
    EXPECT_TRUE(kortslutning->text().endsWith(QStringLiteral("\n") + QString::fromStdString(ejI2t)));
    EXPECT_FALSE(har("Ik1 min ej angiven"));
    const auto fran = std::find(r.begin(), r.end(), "  u " + tal("3,61") + " V, Δu " + tal("1,57") + " % av 230 V");
    ASSERT_NE(fran, r.end());
    EXPECT_EQ(std::vector<std::string>(fran + 1, std::min(r.end(), fran + 1 + static_cast<long>(natet.size()))), natet);
}

// The lines of the tree in the window and in the review on show, as the list's columns of
// the rows they name give them now.
class Natvillkorsfoljd : public Natvillkor {
protected:
    Villkorsfonster* villkor = nullptr;

    void SetUp() override
    {
        Natvillkor::SetUp();
        ASSERT_TRUE(styrning->oppnaFil(
            skriv("anlaggning.csv", las(QStringLiteral(DIM_KALLKATALOG "/examples/anlaggning.csv")))));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(styrning->listfonster()));
        ASSERT_EQ(radnamn(1), "UC1");
        ASSERT_EQ(radnamn(3), "Belysning");
        villkor = oppna();
        ASSERT_NE(villkor, nullptr);
        FonsterTest::klicka(m.Granska);
        ASSERT_NE(granskning->finns(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(granskning->finns()));
    }
    const std::string& radnamn(int i) const { return styrning->projekt().rad(i).Beteckning; }
    std::string kolumn(int i, const char* rubrik) const { return Utdatatext(styrning->projekt().rad(i), rubrik); }
    // What the lines of row i fed from row matare say, from the list's columns.
    std::vector<std::string> vantat(int i, int matare) const
    {
        return {"Ik1 min vid början " + kolumn(matare, "Ik1 vid slutet") + " A och Ik3 max " +
                    kolumn(i, "Ik3 max vid början") + " A, från slutet av ”" + radnamn(matare) + "”",
                "Spänningsfall från anslutningspunkten till radens slut " + tal(kolumn(i, "Spänningsfall totalt %")) +
                    " %"};
    }
    // The review's lines from the first of the tree's.
    std::vector<std::string> granskat(std::size_t antal) const
    {
        const std::vector<std::string> r = granskning->finns()->yta()->inspelning().rader();
        const auto borjan = std::find_if(r.begin(), r.end(),
                                         [](const std::string& t) { return t.rfind("Ik1 min vid början", 0) == 0; });
        const std::size_t kvar = static_cast<std::size_t>(r.end() - borjan);
        return {borjan, borjan + static_cast<long>(std::min(antal, kvar))};
    }
    // The part of the limit of 4 % that the feeder leaves the row, as the input line says it.
    std::string kvar(int matare) const
    {
        std::string fore = kolumn(matare, "Spänningsfall totalt %");
        std::replace(fore.begin(), fore.end(), ',', '.');
        double procent = 0;
        std::from_chars(fore.data(), fore.data() + fore.size(), procent);
        char text[32];
        const auto slut = std::to_chars(text, text + sizeof text, 4 - procent, std::chars_format::fixed, 2).ptr;
        std::string ut =
            "varav " + std::string(text, slut) + " % kvar för raden efter " + fore + " % fram till dess början";
        std::replace(ut.begin(), ut.end(), '.', ',');
        return tal(ut);
    }
    void forvanta(int i, int matare, const std::string& steg) const
    {
        const std::vector<std::string> v = vantat(i, matare);
        EXPECT_EQ(texter(*villkor, "NatRad"), v) << steg;
        EXPECT_EQ(granskat(v.size()), v) << steg;
        const std::string anvant = villkor->findChild<QLabel*>(QStringLiteral("Anvant"))->text().toStdString();
        EXPECT_NE(anvant.find(kvar(matare)), std::string::npos) << steg << ": " << anvant;
        std::string rapporten;
        // A line broken for the page, joined again.
        for (const std::string& r : granskning->finns()->yta()->inspelning().rader())
            rapporten += ' ' + r.substr(std::min(r.find_first_not_of(' '), r.size()));
        EXPECT_NE(rapporten.find(kvar(matare)), std::string::npos) << steg;
    }
};

TEST_F(Natvillkorsfoljd, RadensLinjerFoljerVarjeAndringAvDessLangd)
{
    valjRad(3);
    QApplication::processEvents();
    forvanta(3, 1, "selected");
    for (const char* langd : {"40", "12", "80", "25"}) {
        const std::string total = kolumn(3, "Spänningsfall totalt %");
        m.Langd.setText(langd);
        QApplication::processEvents();
        ASSERT_EQ(m.Langd.text(), langd);
        EXPECT_NE(kolumn(3, "Spänningsfall totalt %"), total) << "the list took the edit: " << langd;
        forvanta(3, 1, std::string("Belysning ") + langd + " m");
    }
    styrning->Angra();
    QApplication::processEvents();
    forvanta(3, 1, "undone");
}

// The feeder edited in the window changes the figures its rows start from: its own lines,
// and those of the row below once it is selected, follow each edit.
TEST_F(Natvillkorsfoljd, MatarensLangdAndrarRadernaUnderDen)
{
    for (const char* langd : {"60", "10"}) {
        valjRad(1);
        QApplication::processEvents();
        const std::string ik1 = kolumn(1, "Ik1 vid slutet");
        m.Langd.setText(langd);
        QApplication::processEvents();
        EXPECT_NE(kolumn(1, "Ik1 vid slutet"), ik1) << langd;
        forvanta(1, 0, std::string("UC1 ") + langd + " m");
        valjRad(3);
        QApplication::processEvents();
        forvanta(3, 1, std::string("Belysning under UC1 of ") + langd + " m");
    }
}

// A feeder renamed in the list leaves its rows without one: the window and the review say
// why the row is not checked, as its error in the list does, and undo brings its lines back.
TEST_F(Natvillkorsfoljd, EttNyttNamnPaMatarenIListanSagsVidRadenUnderDen)
{
    modell().setData(modell().radindex(1, 0), QStringLiteral("UC9"));
    QApplication::processEvents();
    ASSERT_EQ(radnamn(1), "UC9");
    valjRad(3);
    QApplication::processEvents();
    const std::string fel = styrning->projekt().rad(3).felet();
    ASSERT_NE(fel.find("UC1"), std::string::npos) << fel;
    EXPECT_EQ(villkor->meddelande()->text().toStdString(), "Kontrolleras inte: " + fel);
    EXPECT_EQ(texter(*villkor, "NatRad"), std::vector<std::string>{});
    EXPECT_NE(lopande().find("\nKontrolleras inte:\n" + fel), std::string::npos) << lopande();
    EXPECT_EQ(granskat(1), std::vector<std::string>{}) << "no start figures from a feeder the row does not have";
    styrning->Angra();
    valjRad(3);
    QApplication::processEvents();
    forvanta(3, 1, "undone");
}

// A fed row's Ik1 box takes no value: it shows the figure its conditions start from, the
// feeder's Ik1 at its end as the list's column has it, and follows an edit of the feeder.
TEST_F(Natvillkorsfoljd, MatadRadsIk1RutaVisarVardetFranMataren)
{
    valjRad(0);
    QApplication::processEvents();
    const QLineEdit* ruta = ik1(*villkor);
    ASSERT_NE(ruta, nullptr);
    EXPECT_EQ(ruta->placeholderText(), QStringLiteral("ingen kontroll")) << "HC starts at the point of connection";
    const QString egetTips = ruta->toolTip();
    EXPECT_TRUE(egetTips.startsWith(QStringLiteral("Minsta enfasiga felström"))) << egetTips.toStdString();

    valjRad(3);
    QApplication::processEvents();
    ASSERT_EQ(kolumn(1, "Ik1 vid slutet"), "936");
    EXPECT_EQ(ruta->placeholderText(), QStringLiteral("936 från ”UC1”"));
    EXPECT_TRUE(ruta->text().isEmpty());
    EXPECT_TRUE(ruta->toolTip().startsWith(QStringLiteral(
        "Raden matas från ”UC1”: Ik1 min vid kabelns början är Ik1 vid slutet av den matande ledningen")))
        << ruta->toolTip().toStdString();

    // UC1's length edited in the main window: Belysning starts from its new end.
    for (const char* langd : {"60", "10"}) {
        valjRad(1);
        QApplication::processEvents();
        EXPECT_EQ(ruta->placeholderText().toStdString(), kolumn(0, "Ik1 vid slutet") + " från ”HC”");
        const std::string fore = kolumn(1, "Ik1 vid slutet");
        m.Langd.setText(langd);
        QApplication::processEvents();
        EXPECT_NE(kolumn(1, "Ik1 vid slutet"), fore) << langd;
        valjRad(3);
        QApplication::processEvents();
        EXPECT_EQ(ruta->placeholderText().toStdString(), kolumn(1, "Ik1 vid slutet") + " från ”UC1”") << langd;
    }
    // Its feeder changed in the list while it is on show: the window is told, and follows.
    ASSERT_TRUE(
        modell().setData(modell().radindex(3, modell().kolumn(QStringLiteral("Matas från"))), QStringLiteral("UC2")));
    QApplication::processEvents();
    ASSERT_EQ(styrning->projekt().rad(3).fall.MatasFran, "UC2");
    EXPECT_EQ(ruta->placeholderText().toStdString(), kolumn(2, "Ik1 vid slutet") + " från ”UC2”");

    valjRad(0);
    QApplication::processEvents();
    EXPECT_EQ(ruta->placeholderText(), QStringLiteral("ingen kontroll"));
    EXPECT_EQ(ruta->toolTip(), egetTips);
}

// A row the list refuses has no results there, and its conditions are not judged alone in
// the window or the report: each says why, in the list's own words, and gives no verdict.
TEST_F(Natvillkor, AvvisadRadKontrollerasInteIFonstretOchRapporten)
{
    const std::string csv = "Beteckning;Matas från;Längd;Ik1 min\n"
                            "HC;;30;3000\n"
                            "Okänd;UC9;20;\n"
                            "A;B;20;\n"
                            "B;A;20;\n"
                            "Under;A;20;\n"
                            "Med Ik1;HC;20;1000\n";
    ASSERT_TRUE(styrning->oppnaFil(skriv("avvisade.csv", QByteArray::fromStdString(csv))));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(styrning->listfonster()));
    ASSERT_EQ(rader(), 6);
    valjRad(0);
    QApplication::processEvents();
    Villkorsfonster* v = oppna();
    ASSERT_NE(v, nullptr);
    // HC, at the point of connection, is checked: the verdicts are there to be missed below.
    EXPECT_TRUE(v->meddelande()->isHidden());
    EXPECT_NE(lopande().find("\nUtlösningsvillkoret: Uppfyllt"), std::string::npos) << lopande();

    struct Fall {
        int rad;
        const char* namn;
        const char* felet;  // a part of the list's error
    };
    for (const Fall& x : {Fall{1, "Okänd", "ingen rad heter ”UC9”"}, Fall{2, "A", "slinga"}, Fall{3, "B", "slinga"},
                          Fall{4, "Under", "”A” har ett fel"}, Fall{5, "Med Ik1", "Ik1 min:"}}) {
        SCOPED_TRACE(x.namn);
        const Projektrad& rad = styrning->projekt().rad(x.rad);
        ASSERT_EQ(rad.Beteckning, x.namn);
        const std::string fel = rad.felet();
        ASSERT_FALSE(fel.empty());
        EXPECT_NE(fel.find(x.felet), std::string::npos) << fel;
        EXPECT_EQ(rad.resultat.villkor.Utlosningsvillkor, "") << "the list gives it no results";
        valjRad(x.rad);
        QApplication::processEvents();
        EXPECT_FALSE(v->meddelande()->isHidden());
        EXPECT_EQ(v->meddelande()->text().toStdString(), "Kontrolleras inte: " + fel);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(v->utslag(i)->isVisibleTo(v)) << i;
        EXPECT_EQ(texter(*v, "NatRad"), std::vector<std::string>{}) << "the reason once, not twice";
        // Its feeder is refused, yet it is fed: the box takes no value either.
        EXPECT_EQ(ik1(*v)->placeholderText(), QStringLiteral("från matande ledningen"));

        const std::string r = lopande();
        EXPECT_NE(r.find("\nKontrolleras inte:\n" + fel), std::string::npos) << r;
        for (const char* verdikt : {"Utlösningsvillkoret:", "Kortslutningsvillkoret:", "Spänningsfallsvillkoret:",
                                    "Ik1 min ej angiven", "Största längd"})
            EXPECT_EQ(r.find(verdikt), std::string::npos) << verdikt << "\n" << r;
    }
}

// Under a feeder that cannot be checked the list sizes the row but leaves its conditions
// empty; the window and the report say why instead of judging the row alone.
TEST_F(Natvillkor, RadUnderMatareUtanLangdKontrollerasInteIFonstretOchRapporten)
{
    const std::string csv = "Beteckning;Matas från;Längd;Ik1 min\n"
                            "UC1;;;1000\n"
                            "G;UC1;20;\n";
    ASSERT_TRUE(styrning->oppnaFil(skriv("utanlangd.csv", QByteArray::fromStdString(csv))));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(styrning->listfonster()));
    const Projektrad& rad = styrning->projekt().rad(1);
    ASSERT_EQ(rad.Beteckning, "G");
    EXPECT_EQ(rad.felet(), "");
    EXPECT_EQ(rad.resultat.villkor.Utlosningsvillkor, "");
    valjRad(1);
    QApplication::processEvents();
    Villkorsfonster* v = oppna();
    ASSERT_NE(v, nullptr);
    const std::string orsak = "matande ledningen ”UC1” saknar längd";
    EXPECT_FALSE(v->meddelande()->isHidden());
    EXPECT_EQ(v->meddelande()->text().toStdString(), "Kontrolleras inte: " + orsak);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(v->utslag(i)->isVisibleTo(v)) << i;
    EXPECT_EQ(texter(*v, "NatRad"), std::vector<std::string>{}) << "the reason once, not twice";
    const std::string r = lopande();
    EXPECT_NE(r.find("\nKontrolleras inte:\n" + orsak), std::string::npos) << r;
    for (const char* verdikt :
         {"Utlösningsvillkoret:", "Spänningsfallsvillkoret:", "Ik1 min ej angiven", "Största längd"})
        EXPECT_EQ(r.find(verdikt), std::string::npos) << verdikt << "\n" << r;
}

// The short-circuit condition of a breaker's row in the window and the report says what the
// list's column says, the let-through at Ik3 max within it: for 25/16 mm² Cu PVC min(k²S²,
// k²S_PE²) = 115² · 16² = 3 385 600 A²s; an MCB C 16 at 20 m from Ik1 min 3000 A. On two
// cables under the one breaker the faults at Ik1 put a quarter of I²t into a cable, so only
// the point at Ik3 max can fail them.
TEST_F(Natvillkor, KortslutningsvillkoretSomKolumnenMedGenomslappetVidIk3Max)
{
    struct Fall {
        const char* namn;
        const char* parallella;
        const char* ik1;
        const char* ik3;
        const char* i2t;
        const char* kolumn;
        std::string utslag;
        std::string ik3Rad;  // the figures' last line
    };
    const std::string grans = "k²S² 3385600 A²s";
    const std::string ejKontrollerat = "brytarens genomsläppta energi vid Ik3 max är inte kontrollerad: ";
    const std::vector<Fall> fall = {
        {"Vid gränsen", "1", "3000", "10000", "3385600", "ja", "Uppfyllt",
         "Ik3 max vid början 10000 A: brytarens I²t 3385600 A²s"},
        {"En över", "1", "3000", "10000", "3385601", "nej",
         "Ej uppfyllt: energin i kabeln vid fel vid kabelns slut är mer än " + grans +
             "; brytarens I²t 3385601 A²s vid Ik3 max är mer än " + grans,
         "Ik3 max vid början 10000 A: brytarens I²t 3385601 A²s"},
        {"Över vid Ik3", "2", "3000", "10000", "5000000", "nej",
         "Ej uppfyllt: brytarens I²t 5000000 A²s vid Ik3 max är mer än " + grans,
         "Ik3 max vid början 10000 A: brytarens I²t 5000000 A²s"},
        {"Utan I2t", "1", "3000", "10000", "", "ja", "Uppfyllt", ejKontrollerat + "ange I2t"},
        {"Ik3 okänd", "2", "3000", "", "5000000", "ja", "Uppfyllt", ejKontrollerat + "Ik3 max är inte angiven"},
        {"Ik1 okänd", "1", "", "10000", "3385601", "nej",
         "Ej uppfyllt: brytarens I²t 3385601 A²s vid Ik3 max är mer än " + grans,
         "Ik3 max vid början 10000 A: brytarens I²t 3385601 A²s"},
        {"Ik1 okänd, vid gränsen", "1", "", "10000", "3385600", "", "Ej kontrollerat: Ik1 min är inte angiven",
         "Ik3 max vid början 10000 A: brytarens I²t 3385600 A²s"},
    };
    std::string csv = "Beteckning;Längd;Parallella;Skydd;Karakteristik;Valt skydd;Ik1 min;Ik3 max;I²t\n";
    for (const Fall& f : fall)
        csv += std::string(f.namn) + ";20;" + f.parallella + ";Dvärgbrytare;C;16;" + f.ik1 + ";" + f.ik3 + ";" + f.i2t +
               "\n";
    ASSERT_TRUE(styrning->oppnaFil(skriv("brytare.csv", QByteArray::fromStdString(csv))));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(styrning->listfonster()));
    ASSERT_EQ(rader(), static_cast<int>(fall.size()));
    valjRad(0);
    QApplication::processEvents();
    Villkorsfonster* v = oppna();
    ASSERT_NE(v, nullptr);
    for (std::size_t i = 0; i < fall.size(); ++i) {
        const Fall& f = fall[i];
        SCOPED_TRACE(f.namn);
        valjRad(static_cast<int>(i));
        QApplication::processEvents();
        ASSERT_EQ(styrning->projekt().rad(static_cast<int>(i)).Beteckning, f.namn);
        // The text the list's column and the file's column show.
        EXPECT_EQ(styrning->projekt().rad(static_cast<int>(i)).resultat.villkor.Kortslutningsvillkor, f.kolumn);

        const QLabel* utslag = v->findChild<QLabel*>(QStringLiteral("Kortslutningsvillkor"));
        const QLabel* siffror = v->findChild<QLabel*>(QStringLiteral("KortslutningsvillkorSiffror"));
        ASSERT_TRUE(utslag && siffror);
        EXPECT_EQ(utslag->text().toStdString(), tal(f.utslag));
        const QStringList rader = siffror->text().split(QLatin1Char('\n'));
        EXPECT_EQ(rader.back().toStdString(), tal(f.ik3Rad));
        const std::string kolumn = f.kolumn;
        EXPECT_EQ(utslag->palette().color(QPalette::WindowText), kolumn == "ja" ? QColor(0, 128, 0)
                                                                 : kolumn == "nej"
                                                                     ? QColor(255, 0, 0)
                                                                     : v->palette().color(QPalette::WindowText));

        // The report: the verdict, and both points in its figures below it.
        const std::vector<std::string> r = avsnitt();
        const auto rad = std::find_if(r.begin(), r.end(),
                                      [](const std::string& t) { return t.rfind("Kortslutningsvillkoret: ", 0) == 0; });
        ASSERT_NE(rad, r.end());
        std::string rapportutslag = rad->substr(std::string("Kortslutningsvillkoret: ").size());
        auto nasta = rad + 1;
        for (; nasta != r.end() && nasta->rfind("    ", 0) == 0; ++nasta) rapportutslag += " " + nasta->substr(4);
        EXPECT_EQ(rapportutslag, tal(f.utslag));
        const auto slut = std::find_if(nasta, r.end(), [](const std::string& t) { return t.rfind("  ", 0) != 0; });
        ASSERT_NE(nasta, slut);
        EXPECT_EQ(*(slut - 1), "  " + tal(f.ik3Rad));
    }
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
