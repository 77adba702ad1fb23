// The window "Övriga villkor" over the real main window: opened by its button, following
// both windows at once, the same figures as a cable-list row, and keyboard and screen
// reader access.
#include "tests/gui/Granskningsfixtur.h"
#include "cablelist/Kabellista.h"
#include "records/Listindex.h"
#include "conditions/qt/Villkorshallare.h"
#include "conditions/qt/Villkorsplacering.h"

#include <QLabel>

namespace dim::test {
namespace {

class Villkorsfonstret : public GranskningsTest {
protected:
    std::unique_ptr<Villkorshallare> hallare;

    void SetUp() override
    {
        GranskningsTest::SetUp();
        hallare = std::make_unique<Villkorshallare>(m, fonster.get());
        m.anslut(*hallare);
    }
    void TearDown() override
    {
        GranskningsTest::TearDown();
        hallare.reset();
    }

    Villkorsfonster* oppna()
    {
        QTest::keySequence(fonster.get(), QKeySequence(QStringLiteral("Alt+V")));
        EXPECT_TRUE(QTest::qWaitFor([this] { return hallare->finns() && hallare->finns()->isVisible(); }, 1000))
            << "Alt+V opens no conditions window";
        Villkorsfonster* v = hallare->finns();
        if (v) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(v));
        }
        return v;
    }
    template <class W = QWidget>
    W* iVillkor(const char* namn) const
    {
        auto* w = hallare->finns()->findChild<W*>(QString::fromUtf8(namn));
        if (!w) throw std::runtime_error(std::string("no widget named ") + namn);
        return w;
    }
    void skriv(const char* ruta, const char* text)
    {
        auto* edit = iVillkor<QLineEdit>(ruta);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    // The figures as the window shows them, with the regional decimal separator.
    std::string d(std::string s) const
    {
        const auto siffra = [](char c) { return c >= '0' && c <= '9'; };
        for (std::size_t i = 1; i + 1 < s.size(); ++i)
            if (s[i] == ',' && siffra(s[i - 1]) && siffra(s[i + 1])) s[i] = m.decimaltecken();
        return s;
    }
    std::string utslag(int i) const { return hallare->finns()->utslag(i)->text().toStdString(); }
    std::string siffror(int i) const { return hallare->finns()->siffror(i)->text().toStdString(); }
};

TEST_F(Villkorsfonstret, KnappenOppnarEttIckeModaltFonster)
{
    EXPECT_EQ(hallare->finns(), nullptr) << "made only when asked for";
    Villkorsfonster* v = oppna();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Övriga villkor"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(v->meddelande()->text(), QStringLiteral("Ange kabelns längd för att kontrollera villkoren."));
    // The main window still takes input while the conditions window is open.
    klicka(m.DirLuft(13));
    EXPECT_TRUE(m.DirLuft(13).ikryssad());
}

// The start-up case (25/16 mm² Cu PVC, "Max säkr =  80 A") at 50 m from Ik1 1000 A, worked
// by hand: 654 A through the fuse, Ia 440 A at 5 s; Δu 1,34 %; longest length 120 m. Then a
// change in the main window: 16 mm² (PE 16 mm²) raises the loop to 218,5 / (0,2185 + 50 ·
// 0,002813) = 608 A. The conditions stand in the order overload, disconnection,
// short-circuit, voltage drop.
TEST_F(Villkorsfonstret, FoljerBadaFonstrenGenast)
{
    oppna();
    skriv("Langd", "50");
    skriv("Ik1", "1000");
    EXPECT_EQ(utslag(0), "Uppfyllt");
    EXPECT_EQ(utslag(1), "Uppfyllt");
    EXPECT_NE(siffror(1).find(d("Minsta ström i skyddet 654 A (fel vid kabelns slut), Ia 440 A (5 s)")),
              std::string::npos)
        << siffror(1);
    EXPECT_EQ(utslag(2), "Uppfyllt");
    EXPECT_NE(siffror(2).find(d("fel vid kabelns slut: I²t = 654² · 1,386 s = 592814 A²s")), std::string::npos)
        << siffror(2);
    EXPECT_EQ(utslag(3), "Uppfyllt");
    EXPECT_EQ(siffror(3), d("u 3,07 V, Δu 1,34 % av 230 V"));
    EXPECT_EQ(hallare->finns()->storstaLangd()->text(), QStringLiteral("120 m"));

    markeraAllt(m.InmatnText);
    QTest::keyClicks(hitta(m.InmatnText), QStringLiteral("16"));
    EXPECT_NE(siffror(1).find("Ik1 vid slutet med alla kablar 608 A"), std::string::npos) << siffror(1);

    skriv("Langd", "200");
    EXPECT_EQ(utslag(3).rfind("Ej uppfyllt: Δu ", 0), 0u) << utslag(3);
    EXPECT_EQ(hallare->finns()->utslag(3)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(hallare->finns()->utslag(2)->palette().color(QPalette::WindowText), QColor(255, 0, 0))
        << "the short-circuit fails with the disconnection";

    skriv("Vald", "100");
    EXPECT_EQ(utslag(0), d("Ej uppfyllt: Valt skydd 100 A är större än tillåtna 63 A"));
}

// The same case typed in the two windows and given as a cable-list row shows the same figures.
TEST_F(Villkorsfonstret, SammaSiffrorSomKabellistan)
{
    oppna();
    valjIListan(m.InmatnBox, QStringLiteral("Dvärgbrytare"));
    markeraAllt(m.InmatnText);
    QTest::keyClicks(hitta(m.InmatnText), QStringLiteral("10"));
    skriv("Langd", "35");
    skriv("Ik1", "600");
    skriv("Cosfi", "0,9");
    auto* karakteristik = iVillkor<QComboBox>("Karakteristik");
    ASSERT_TRUE(karakteristik->isEnabled());
    // From C one step down to D, as with the arrow key.
    karakteristik->setFocus();
    QTest::keyClick(karakteristik, Qt::Key_Down);
    ASSERT_EQ(m.Karakteristik.valtIndex(), 2);

    std::string fel;
    const auto listan = Dimensionera_Lista("Skydd;Area eller inställning;Längd;Ik1 min;cos φ;Karakteristik\n"
                                           "Dvärgbrytare;10;35;600;0,9;D\n",
                                           fel);
    ASSERT_TRUE(listan) << fel;
    // The list writes a decimal comma whatever the region.
    const std::string rad = d(listan->text.substr(listan->text.find('\n') + 1));
    // Spänningsfall %, Ik1 vid slutet, Ia, the current in the device, the four verdicts and
    // the longest length.
    const auto efter = [](const std::string& text, const std::string& fore) {
        const std::string s = text.substr(text.find(fore) + fore.size());
        return s.substr(0, s.find(' '));
    };
    const std::string du = efter(siffror(3), "Δu ");
    const std::string ik1 = efter(siffror(1), "Ik1 vid slutet med alla kablar ");
    const std::string iskydd = efter(siffror(1), "Minsta ström i skyddet ");
    EXPECT_NE(rad.find(";" + du + ";" + ik1 + ";"), std::string::npos) << rad << " / " << siffror(1);
    EXPECT_NE(rad.find(";" + iskydd + ";"), std::string::npos) << rad << " / " << siffror(1);
    const auto janej = [](const std::string& u) { return u == "Uppfyllt" ? "ja" : "nej"; };
    const std::string langd = hallare->finns()->storstaLangd()->text().toStdString();
    const std::string slut = std::string(";") + janej(utslag(1)) + ";" + janej(utslag(2)) + ";" + janej(utslag(3)) +
                             ";" + langd.substr(0, langd.find(' ')) + ";";
    EXPECT_NE(rad.find(slut), std::string::npos) << rad << " / " << slut;
    EXPECT_NE(rad.find(std::string(";") + janej(utslag(0)) + ";" + du + ";"), std::string::npos) << rad;
}

// A review on show follows a condition input as it follows the sizing: what it would print
// is what it shows.
TEST_F(Villkorsfonstret, GranskningenFoljerVillkoren)
{
    Utskrift* u = granska();
    ASSERT_NE(u, nullptr);
    const auto har = [u](const std::string& rad) {
        const std::vector<std::string> r = u->yta()->inspelning().rader();
        return std::find(r.begin(), r.end(), rad) != r.end();
    };
    EXPECT_FALSE(har("ÖVRIGA VILLKOR"));
    klicka(m.Villkor);
    ASSERT_NE(hallare->finns(), nullptr);
    skriv("Langd", "50");
    EXPECT_TRUE(har("ÖVRIGA VILLKOR"));
    skriv("Ik1", "1000");
    EXPECT_TRUE(har(d("Största längd där utlösnings- och spänningsfallsvillkoren uppfylls: 120 m")));
    skriv("Langd", "");
    EXPECT_FALSE(har("ÖVRIGA VILLKOR")) << "without a length the report is as before";
}

TEST_F(Villkorsfonstret, KarakteristikOchMomentanBaraForSittSkydd)
{
    oppna();
    auto* karakteristik = iVillkor<QComboBox>("Karakteristik");
    auto* momentan = iVillkor<QLineEdit>("Momentan");
    EXPECT_FALSE(karakteristik->isEnabled());
    EXPECT_FALSE(momentan->isEnabled());
    valjIListan(m.InmatnBox, QStringLiteral("MCCB"));
    EXPECT_FALSE(karakteristik->isEnabled());
    EXPECT_TRUE(momentan->isEnabled());
    valjIListan(m.InmatnBox, QStringLiteral("Dvärgbrytare"));
    EXPECT_TRUE(karakteristik->isEnabled());
    EXPECT_FALSE(momentan->isEnabled());
}

// On the area page the typed setting is the device: the chosen device's box is closed there,
// and a value left in it is named rather than used.
TEST_F(Villkorsfonstret, ValtSkyddBaraPaStromsidan)
{
    oppna();
    auto* vald = iVillkor<QLineEdit>("Vald");
    EXPECT_TRUE(vald->isEnabled());
    skriv("Langd", "50");
    skriv("Vald", "100");
    EXPECT_EQ(m.Vald.text(), "100");
    m.SSTab1.setFlik(1);
    QApplication::processEvents();
    EXPECT_FALSE(vald->isEnabled());
    EXPECT_NE(iVillkor<QLabel>("Meddelande")->text().toStdString().find("Valt skydd: ”100” gäller bara fliken"),
              std::string::npos)
        << iVillkor<QLabel>("Meddelande")->text().toStdString();
    m.SSTab1.setFlik(0);
    QApplication::processEvents();
    EXPECT_TRUE(vald->isEnabled());
}

TEST_F(Villkorsfonstret, TabbordningOchNamn)
{
    Villkorsfonster* v = oppna();
    valjIListan(m.InmatnBox, QStringLiteral("MCCB"));
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    iVillkor("Langd")->setFocus();
    std::vector<std::string> varv;
    for (int i = 0; i < 13; ++i) {
        varv.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Karakteristik is skipped while it does not apply.
    EXPECT_EQ(varv, (std::vector<std::string>{"Langd", "Nat", "Krets", "Vald", "Belastning", "Cosfi", "Ik1", "Tid",
                                              "Momentan", "I2t", "MaxFall", "Stang", "Langd"}));
    EXPECT_EQ(iVillkor("Langd")->accessibleName(), QStringLiteral("Längd, m"));
    EXPECT_EQ(iVillkor("Ik1")->accessibleName(), QStringLiteral("Ik1 min vid kabelns början, A"));
    EXPECT_EQ(iVillkor("MaxFall")->accessibleName(), QStringLiteral("Max spänningsfall, %"));
    EXPECT_EQ(iVillkor("Vald")->accessibleName(), QStringLiteral("Valt skydd, A"));
    for (const char* namn :
         {"Langd", "Belastning", "Cosfi", "Ik1", "Momentan", "I2t", "Vald", "MaxFall", "Nat", "Krets", "Tid"})
        EXPECT_FALSE(iVillkor(namn)->toolTip().isEmpty()) << namn;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(hjalp.anrop, 1) << "F1 opens the help here too";
    EXPECT_EQ(hjalp.sida, Hjalpsida::Villkor) << "at the page on the conditions";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(v->isVisible());
}

// The window goes where it hides the least input area: beside inputs on the left, it takes
// the right; with inputs all over the top it goes down.
TEST(Villkorsplacering, MinstSkymdaInmatningar)
{
    const QRect skarm(0, 0, 1000, 800);
    const QSize ram(400, 300);
    EXPECT_EQ(Minst_Skymmande_Plats(skarm, ram, {}), QPoint(600, 0)) << "top right where nothing is hidden";
    EXPECT_EQ(Minst_Skymmande_Plats(skarm, ram, {QRect(500, 0, 500, 400)}), QPoint(600, 437)) << "the first step below";
    EXPECT_EQ(Minst_Skymmande_Plats(skarm, ram, {QRect(500, 0, 500, 800)}), QPoint(75, 0));
    EXPECT_EQ(Minst_Skymmande_Plats(skarm, ram, {QRect(0, 0, 1000, 450)}), QPoint(600, 500));
    // A screen that does not start at the origin.
    EXPECT_EQ(Minst_Skymmande_Plats(QRect(1280, 0, 1366, 768), ram, {QRect(1280, 0, 900, 768)}), QPoint(2246, 0));
}

}  // namespace
}  // namespace dim::test
