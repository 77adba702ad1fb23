// The selected row and the main window: a row loads into the window as a fresh window
// takes it, and every later edit of the window is the row's, sized at once.
#include "cablelist/Radfall.h"
#include "records/Radval.h"
#include "document/Fonsterkoppling.h"
#include "document/Kabelprojekt.h"
#include "cablelist/Radinatet.h"
#include "tests/window/Fonster.h"
#include "window/Modellfonster.h"
#include "window/Radmodell.h"
#include "window/Fonsterinmatning.h"

namespace dim::test {
namespace {

const char* const Lista =
    "Beteckning;Sida;Area eller inställning;Kabeltyp;Material;Isolering;Parallella;Förläggning;Anhopning luft;"
    "Anhopning mark;Marktemperatur\n"
    "ALUS;ström;25;Hängspiral ALUS;;;;;;;\n"
    "Mark;area;63;Enledare plan;Al/Al;PEX/EPR;3;Mark1+Mark2;;2;36-40\n"
    "Ränna;ström;[ 16];;;Mineral 70°C;2;DirLuft13+RorLuft3;[];;\n"
    "Tom;ström;[];Flerledare;;;;ingen;;;\n"
    "Fel;ström;10;Kabel;;;;;;;\n";

class Fonsterkoppling_ : public Fonster {
protected:
    void SetUp() override
    {
        Fonster::SetUp();
        std::string fel;
        ASSERT_TRUE(p.las(Lista, fel)) << fel;
        k.andrad = [this](int rad) { andrade.push_back(rad); };
    }

    // The window as a fresh one brought to the row shows it.
    void forvantaRad(int i)
    {
        Radmodell ny;
        Tillampa(Radval_For(p.rad(i).fall), ny.fonster());
        EXPECT_EQ(dimensioneringsindata(f), dimensioneringsindata(ny.fonster())) << "row " << i;
        EXPECT_EQ(visat(f), visat(ny.fonster())) << "row " << i;
        EXPECT_EQ(farger(f), farger(ny.fonster())) << "row " << i;
        EXPECT_EQ(Las_Radval(f), Las_Radval(ny.fonster())) << "row " << i;
    }

    Kabelprojekt p;
    Modellfonster fonstret{f};
    Fonsterkoppling k{p, fonstret};
    std::vector<int> andrade;
};

// Each row over each other one: nothing of the row before stays in the window.
TEST_F(Fonsterkoppling_, VarjeRadLaddasSomIEttNyttFonsterVadSomAnVisadesForut)
{
    for (int fore = 0; fore < p.antal(); ++fore)
        for (int rad = 0; rad < p.antal(); ++rad) {
            k.valj(fore);
            k.valj(rad);
            forvantaRad(rad);
            if (p.rad(rad).fel.empty()) {
                EXPECT_EQ(f.Las_Kabelfall(), p.rad(rad).fall) << fore << " then " << rad;
            }
        }
    EXPECT_TRUE(andrade.empty()) << "selecting rows changes none";
    k.valj(3);
    EXPECT_EQ(f.InmatnText.text(), "");
    EXPECT_FALSE(f.DirLuft(14).ikryssad());
}

TEST_F(Fonsterkoppling_, EnAndringIFonstretArDenValdaRadensOchRaknasOmGenast)
{
    k.valj(1);
    const std::vector<Projektrad> rader = p.rader();
    const Radresultat fore = p.rad(1).resultat;
    f.InmatnText.setText("125");
    EXPECT_EQ(p.rad(1).fall.InmatnText, "125");
    EXPECT_NE(p.rad(1).resultat, fore);
    EXPECT_EQ(p.rad(1).resultat, Radresultat_For(f.Las_Utfall(), f.decimaltecken()));
    EXPECT_EQ(andrade, std::vector<int>{1});

    // A parallel count runs its refill rule in the window; the row holds what it left.
    f.Paraledn.setText("4");
    EXPECT_EQ(p.rad(1).fall.Luftkab, "4");
    EXPECT_EQ(p.rad(1).resultat, Radresultat_For(f.Las_Utfall(), f.decimaltecken()));
    for (int i : {0, 2, 3}) EXPECT_EQ(p.rad(i), rader[static_cast<std::size_t>(i)]) << "row " << i;

    // The row that could not be read takes the window's inputs once the user sets one.
    k.valj(4);
    EXPECT_FALSE(p.rad(4).fel.empty());
    f.Ledning.setValtIndex(1);
    EXPECT_EQ(p.rad(4).fel, "");
    EXPECT_EQ(p.rad(4).resultat, Radresultat_For(f.Las_Utfall(), f.decimaltecken()));
    EXPECT_EQ(p.rad(4).fall.InmatnText, "10") << "what the row could read stays";
}

// A condition typed in the window ("Övriga villkor") is checked as the file's cell would be:
// the row holds at once what it holds after a save and a new open, a refused value marked.
TEST_F(Fonsterkoppling_, VillkorIFonstretGerRadenSammaTillstandSomEfterSparaOchOppna)
{
    using T = Textruta NyOverlast::*;
    const std::pair<const char*, T> texter[] = {
        {"Langd", &NyOverlast::Langd},    {"Belastning", &NyOverlast::Belastning}, {"Cosfi", &NyOverlast::Cosfi},
        {"Ik1", &NyOverlast::Ik1},        {"Momentan", &NyOverlast::Momentan},     {"I2t", &NyOverlast::I2t},
        {"MaxFall", &NyOverlast::MaxFall}};
    for (const auto& [namn, ruta] : texter)
        for (const char* text : {"0", "-5", "12 m", "0,5", "25", "", " 7 "}) {
            k.valj(1);
            (f.*ruta).setText(text);
            (f.*ruta).tappaFokus();
            const std::string varde = std::string(namn) + " = \"" + text + "\"";
            if (std::string_view(text) == "0" || std::string_view(text) == "-5") {
                EXPECT_NE(p.rad(1).fel, "") << varde << ": marked at once";
                EXPECT_EQ(p.rad(1).resultat, Radresultat{}) << varde;
            }
            Kabelprojekt igen;
            std::string fel;
            ASSERT_TRUE(igen.las(p.text(), fel)) << fel;
            EXPECT_EQ(igen.rad(1), p.rad(1)) << varde;
        }
    using L = Kombinationsruta NyOverlast::*;
    for (L lista : {&NyOverlast::Nat, &NyOverlast::Tid, &NyOverlast::Karakteristik})
        for (int i = 0; i < static_cast<int>((f.*lista).poster().size()); ++i) {
            k.valj(2);
            (f.*lista).setValtIndex(i);
            Kabelprojekt igen;
            std::string fel;
            ASSERT_TRUE(igen.las(p.text(), fel)) << fel;
            EXPECT_EQ(igen.rad(2), p.rad(2)) << (f.*lista).namn() << " " << i;
        }
}

// Told to wait, the link takes the edit once it is ended: the rule steps in between (the
// parallel count before the grouping counts follow it) are sized as no row of their own.
TEST_F(Fonsterkoppling_, EnVantandeAndringDimensionerasEnGangNarDenAvslutas)
{
    int vantat = 0;
    std::vector<Radandring> tagna;
    k.vantar = [&] { ++vantat; };
    k.andring = [&](Radandring a) { tagna.push_back(std::move(a)); };
    k.valj(1);
    const Projektrad fore = p.rad(1);
    const long start = Kabelprojekt::Antal_Dimensioneringar();
    f.Paraledn.setText("4");
    f.InmatnText.setText("100");
    EXPECT_EQ(vantat, 1) << "told once for the whole action";
    EXPECT_TRUE(k.underVag());
    EXPECT_EQ(Kabelprojekt::Antal_Dimensioneringar(), start) << "nothing sized before the end";
    k.avsluta();
    EXPECT_EQ(Kabelprojekt::Antal_Dimensioneringar() - start, 1);
    ASSERT_EQ(tagna.size(), 1u);
    EXPECT_EQ(tagna[0].rad, 1);
    EXPECT_EQ(tagna[0].fore, fore);
    EXPECT_EQ(tagna[0].efter.fall, f.Las_Kabelfall());
    EXPECT_EQ(tagna[0].efter.fall.Luftkab, "4");
    EXPECT_EQ(tagna[0].falt, &f.Paraledn);
    EXPECT_EQ(p.rad(1), fore) << "the list itself is the taker's to change";
    k.avsluta();
    EXPECT_EQ(tagna.size(), 1u) << "nothing under way";
}

TEST_F(Fonsterkoppling_, UtanValdRadAndrasIngenRad)
{
    k.valj(-1);
    const std::vector<Projektrad> fore = p.rader();
    f.InmatnText.setText("50");
    EXPECT_EQ(p.rader(), fore);
    EXPECT_TRUE(andrade.empty());
}

// The link knows the window only as a Fallfonster: a stand-in with one box of its own is
// loaded, watched and read as the window model is.
class Attrapp : public Fallfonster {
public:
    Kabelfall fall;
    Textruta ruta{"InmatnText"};
    std::vector<std::pair<Kabelfall, Kabelfall>> visade;
    mutable int lasningar = 0;

    Kabelfall Las_Kabelfall() const override
    {
        ++lasningar;
        return fall;
    }
    void Visa_Fall(const Kabelfall& start, const Kabelfall& rad) override
    {
        visade.emplace_back(start, rad);
        fall = rad;
    }
    std::vector<Bevakning> Bevaka_Indata(std::function<void(const Kontroll*)> hor) override
    {
        std::vector<Bevakning> ut;
        ut.push_back(ruta.bevaka([this, hor] { hor(&ruta); }));
        return ut;
    }
    // The user types into the box: the case holds the text before the box tells.
    void skriv(const std::string& text)
    {
        fall.InmatnText = text;
        ruta.setText(text);
    }
};

TEST(Fonsterkoppling, GenomFallfonstretUtanFonstermodell)
{
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.las(Lista, fel)) << fel;
    Attrapp a;
    std::vector<Radandring> tagna;
    {
        Fonsterkoppling k{p, a};
        k.andring = [&](Radandring r) { tagna.push_back(std::move(r)); };
        k.valj(1);
        ASSERT_EQ(a.visade.size(), 1u);
        EXPECT_EQ(a.visade[0].first, p.startvarden()) << "the start-up values first";
        EXPECT_EQ(a.visade[0].second, p.rad(1).fall);

        a.skriv("125");
        ASSERT_EQ(tagna.size(), 1u);
        EXPECT_EQ(tagna[0].rad, 1);
        EXPECT_EQ(tagna[0].falt, &a.ruta);
        EXPECT_EQ(tagna[0].fore, p.rad(1));
        EXPECT_EQ(tagna[0].efter.fall.InmatnText, "125");
        EXPECT_NE(tagna[0].efter.resultat, p.rad(1).resultat) << "the edit is sized";

        // A caption heard by the watcher changes no input, and is no edit.
        a.ruta.setCaption("Ange kabelarean mm²:");
        EXPECT_EQ(tagna.size(), 1u);
    }
    // Gone with the link, its watchers tell nobody.
    const int lasningar = a.lasningar;
    a.skriv("150");
    EXPECT_EQ(a.lasningar, lasningar);
    EXPECT_EQ(tagna.size(), 1u);
}

// The selected row's lines of the tree as the list has them after each change of it: the
// window hears exactly when they read otherwise than it was last given them.
class Natattrapp : public Attrapp {
public:
    std::function<Natuppgifter(char)> kalla;
    int natetAndrat = 0;
    void Visa_Natet(std::function<Natuppgifter(char)> k) override { kalla = std::move(k); }
    void Natet_Andrat() override { ++natetAndrat; }
};

TEST(Fonsterkoppling, FonstretHorNarDenValdaRadensNatLinjerAndras)
{
    // G fed from S, and A a point of connection of its own beside them.
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.las("Beteckning;Matas från;Längd;Ik1 min;Ik3 max\n"
                      "S;;50;1000;10000\n"
                      "G;S;20;;\n"
                      "A;;20;1000;\n",
                      fel))
        << fel;
    Natattrapp a;
    Fonsterkoppling k{p, a};
    ASSERT_TRUE(a.kalla);
    k.valj(1);
    k.listanAndrad();
    EXPECT_EQ(a.natetAndrat, 0) << "nothing shown yet, nothing to show again";
    const Natuppgifter g = a.kalla(',');
    ASSERT_FALSE(g.rader.empty());
    EXPECT_EQ(g, Som_Natuppgifter(p.redovisning(1)));

    const auto langd = [&p](int i, const char* m) {
        Kabelfall f = p.rad(i).fall;
        f.Langd = m;
        ASSERT_TRUE(p.uppdatera(i, f));
    };
    // A row that neither feeds G nor is fed from it.
    langd(2, "35");
    k.listanAndrad();
    EXPECT_EQ(a.natetAndrat, 0);
    // G's feeder: its start figures follow.
    langd(0, "80");
    k.listanAndrad();
    k.listanAndrad();
    EXPECT_EQ(a.natetAndrat, 1) << "once for one change, however often the list tells of it";
    const Natuppgifter nu = a.kalla(',');
    EXPECT_NE(nu, g);
    EXPECT_EQ(nu, Som_Natuppgifter(p.redovisning(1)));
    // G itself: its total drop.
    langd(1, "40");
    k.listanAndrad();
    EXPECT_EQ(a.natetAndrat, 2);
    EXPECT_EQ(a.kalla(','), Som_Natuppgifter(p.redovisning(1)));
    // Moved, G reads as it did.
    ASSERT_TRUE(p.flytta(1, 1));
    k.flyttaVal(2);
    EXPECT_EQ(a.natetAndrat, 2);
    EXPECT_EQ(a.kalla(','), Som_Natuppgifter(p.redovisning(2)));
    // Another row selected shows its own when the window loads it, and no row shows none.
    k.valj(0);
    EXPECT_EQ(a.kalla(','), Som_Natuppgifter(p.redovisning(0)));
    k.valj(-1);
    EXPECT_TRUE(a.kalla(',').tomma());
}

TEST(Fonstertitel, FilnamnetOchStjarnaVidOsparat)
{
    EXPECT_EQ(Fonstertitel("/hem/a/Kabellista.csv", true), "Kabellista.csv* – Dimensionering av lågspänningsledning");
    EXPECT_EQ(Fonstertitel("Kabellista.csv", false), "Kabellista.csv – Dimensionering av lågspänningsledning");
    EXPECT_EQ(Fonstertitel("", true), "Namnlös* – Dimensionering av lågspänningsledning");
    EXPECT_EQ(Fonstertitel("", false), "Dimensionering av lågspänningsledning") << "as the program starts";
}

}  // namespace
}  // namespace dim::test
