// The open list as an installation: an edit of a row changes the rows it feeds and no
// other, and the lines of a row's place in the tree for "Övriga villkor" and the report.
#include "cablelist/Csv.h"
#include "document/Kabelprojekt.h"
#include "cablelist/Radinatet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace dim::test {
namespace {

// The start-up case (25/16 mm² Cu PVC, gG 80 A): S from Ik1 min 1000 A and Ik3 max 10 000 A,
// G 20 m from the end of S, and A alone from 1000 A.
const char* const Anlaggning = "Beteckning;Matas från;Längd;Ik1 min;Ik3 max;Brytförmåga\r\n"
                               "S;;50;1000;10000;10\r\n"
                               "G;S;20;;;\r\n"
                               "A;;20;1000;;\r\n";

Kabelprojekt oppnat(const std::string& text)
{
    Kabelprojekt p;
    std::string fel;
    EXPECT_TRUE(p.las(text, fel)) << fel;
    return p;
}

int radMed(const Kabelprojekt& p, const std::string& namn)
{
    for (int i = 0; i < p.antal(); ++i)
        if (p.rad(i).Beteckning == namn) return i;
    ADD_FAILURE() << namn;
    return 0;
}

// z = 0,0023118 Ω/m, Z0 = 0,2185 Ω: G's end at 70 m from the point of connection
// 218,5 / (0,2185 + 70 z) = 574,5 A; with S at 100 m, 120 m: 218,5 / 0,49592 = 440,6 A.
TEST(Natprojekt, EnAndringAvMatarenAndrarRaderUnderOchIngaAndra)
{
    Kabelprojekt p = oppnat(Anlaggning);
    const int s = radMed(p, "S"), g = radMed(p, "G"), a = radMed(p, "A");
    ASSERT_NE(p.natet(), nullptr);
    EXPECT_EQ(p.rad(g).resultat.villkor.Ik1_Slut, "575");
    const Projektrad fore = p.rad(a);
    Kabelfall langre = p.rad(s).fall;
    langre.Langd = "100";
    p.ersatt(s, p.medInmatning(p.rad(s), langre));
    EXPECT_EQ(p.rad(g).resultat.villkor.Ik1_Slut, "441");
    EXPECT_EQ(p.rad(a), fore) << "a row the edited row does not feed stays as it was";
    // Taken back, every row is as it was read.
    Kabelfall kortare = p.rad(s).fall;
    kortare.Langd = "50";
    p.ersatt(s, p.medInmatning(p.rad(s), kortare));
    EXPECT_EQ(p.rad(g).resultat.villkor.Ik1_Slut, "575");
}

// Two points of connection, each with two boards of final circuits (one single-phase), a row
// under a name no row has, and two rows feeding each other.
std::string installation()
{
    std::string t = "Beteckning;Matas från;Längd;Ik1 min;Ik3 max;Brytförmåga;Belastningsström;Nät\n";
    for (const char* p : {"P1", "P2"}) {
        t += std::string(p) + ";;30;6000;10000;25;;\n";
        for (const char* b : {"a", "b"}) {
            const std::string tavla = std::string(p) + b;
            t += tavla + ";" + p + ";20;;;10;;\n";
            t += tavla + "1;" + tavla + ";15;;;6;10;\n";
            t += tavla + "2;" + tavla + ";25;;;6;6;1-fas 230 V\n";
        }
    }
    return t + "Vilse;Ingen;10;;;;;\nX;Y;10;;;;;\nY;X;10;;;;;\n";
}

// The list as the file reads it, every row sized and checked afresh: what an edit must give.
void forvantaSomNyLast(const Kabelprojekt& p, const std::string& steg)
{
    const Kabelprojekt ny = oppnat(p.text());
    ASSERT_EQ(ny.antal(), p.antal());
    for (int i = 0; i < p.antal(); ++i) {
        EXPECT_EQ(p.rad(i).resultat, ny.rad(i).resultat) << steg << ": " << p.rad(i).Beteckning;
        EXPECT_EQ(p.rad(i).felet(), ny.rad(i).felet()) << steg << ": " << p.rad(i).Beteckning;
        EXPECT_EQ(Som_Natuppgifter(p.redovisning(i)), Som_Natuppgifter(ny.redovisning(i)))
            << steg << ": " << p.rad(i).Beteckning;
    }
}

// An edit that keeps the names checks the edited row and the rows below it again, and no
// other, and leaves the list as it would read afresh: figures carried down, a row refused for
// its network or its Ik1, a board without a length, a device that changes the selectivity.
TEST(Natprojekt, EnAndringKontrollerarBaraGrenenOchGerSammaSomEnNyLasning)
{
    Kabelprojekt p = oppnat(installation());
    ASSERT_NE(p.natet(), nullptr);
    struct Andring {
        const char* rad;
        void (*satt)(Kabelfall&);
        const char* vad;
        std::set<std::string> fel;  // the rows refused after it besides those always refused
    };
    const Andring andringar[] = {
        {"P1a1", [](Kabelfall& f) { f.Langd = "40"; }, "a final circuit's length", {}},
        {"P1a", [](Kabelfall& f) { f.Langd = "60"; }, "a board's length", {}},
        {"P2", [](Kabelfall& f) { f.Langd = "5"; }, "a point of connection's length", {}},
        {"P2", [](Kabelfall& f) { f.Ik3 = "4000"; }, "the Ik3 max of a point of connection", {}},
        {"P1b", [](Kabelfall& f) { f.Nat = 1; }, "a single-phase board over three-phase circuits", {"P1b1"}},
        {"P1b", [](Kabelfall& f) { f.Nat = 0; }, "back to three-phase", {}},
        {"P2a", [](Kabelfall& f) { f.Ik1 = "500"; }, "an Ik1 min on a fed row", {"P2a", "P2a1", "P2a2"}},
        {"P2a", [](Kabelfall& f) { f.Ik1.clear(); }, "taken away", {}},
        {"P2b", [](Kabelfall& f) { f.Langd.clear(); }, "a board without a length", {}},
        {"P2b", [](Kabelfall& f) { f.Langd = "20"; }, "with it again", {}},
        {"P1a", [](Kabelfall& f) { f.InmatnText = "40"; }, "a board's device", {}},
        {"P1a2", [](Kabelfall& f) { f.Belastning = "9"; }, "a final circuit's load", {}},
        {"Vilse", [](Kabelfall& f) { f.Langd = "12"; }, "a row under an unknown name", {}},
        {"X", [](Kabelfall& f) { f.Langd = "12"; }, "a row on a loop", {}},
    };
    for (const Andring& a : andringar) {
        const int i = radMed(p, a.rad);
        const std::vector<Projektrad> fore = p.rader();
        std::vector<bool> iGrenen(fore.size(), false);
        iGrenen[static_cast<std::size_t>(i)] = true;
        for (const std::uint32_t k : p.natet()->underliggande(static_cast<std::size_t>(i))) iGrenen[k] = true;
        Kabelfall fall = p.rad(i).fall;
        a.satt(fall);
        const long kontroller = Kabelprojekt::Antal_Kontroller();
        ASSERT_TRUE(p.uppdatera(i, fall)) << a.vad;
        const long kontrollerade = Kabelprojekt::Antal_Kontroller() - kontroller;
        // A refused name or a loop is settled over the whole list, which is then checked anew.
        if (std::string(a.rad) == "Vilse" || std::string(a.rad) == "X") {
            EXPECT_GT(kontrollerade, std::count(iGrenen.begin(), iGrenen.end(), true)) << a.vad;
        } else {
            EXPECT_EQ(kontrollerade, std::count(iGrenen.begin(), iGrenen.end(), true)) << a.vad;
        }
        for (std::size_t k = 0; k < fore.size(); ++k)
            if (!iGrenen[k]) {
                EXPECT_EQ(p.rad(static_cast<int>(k)), fore[k]) << a.vad << ": " << fore[k].Beteckning;
            }
        forvantaSomNyLast(p, a.vad);
        std::set<std::string> fel = a.fel;
        fel.insert({"Vilse", "X", "Y"});
        for (const Projektrad& rad : p.rader())
            EXPECT_EQ(!rad.felet().empty(), fel.count(rad.Beteckning) == 1) << a.vad << ": " << rad.Beteckning;
    }
}

// A copy of the list keeps its tree when the other is edited.
TEST(Natprojekt, EnKopiaBehallerSinaRaderNarDenAndraAndras)
{
    Kabelprojekt p = oppnat(installation());
    const Kabelprojekt kopia = p;
    const std::vector<Projektrad> fore = kopia.rader();
    const int tavla = radMed(p, "P1a");
    Kabelfall fall = p.rad(tavla).fall;
    fall.Langd = "80";
    ASSERT_TRUE(p.uppdatera(tavla, fall));
    EXPECT_NE(p.rad(radMed(p, "P1a1")).resultat, fore[static_cast<std::size_t>(radMed(p, "P1a1"))].resultat);
    EXPECT_EQ(kopia.rader(), fore);
    for (int i = 0; i < kopia.antal(); ++i)
        EXPECT_EQ(Som_Natuppgifter(kopia.redovisning(i)), Som_Natuppgifter(oppnat(installation()).redovisning(i)));
    forvantaSomNyLast(p, "the edited one");
}

// Renaming the feeder leaves its rows with a name no row has; the file writes their reason.
TEST(Natprojekt, NyttNamnPaMatarenGerRadernaUnderFel)
{
    Kabelprojekt p = oppnat(Anlaggning);
    const int g = radMed(p, "G");
    p.setBeteckning(radMed(p, "S"), "S2");
    EXPECT_EQ(p.rad(g).felet(), "Matas från: ingen rad heter ”S”.");
    EXPECT_EQ(p.rad(g).fel, "") << "the row's own cells are as they were";
    Csvfel fel;
    const std::optional<Csvtext> text = Las_Csv(p.text(), fel);
    ASSERT_TRUE(text);
    const Csvrad& rubriker = text->rader.front();
    const auto kolumn = [&](const char* r) {
        return static_cast<std::size_t>(std::find(rubriker.begin(), rubriker.end(), r) - rubriker.begin());
    };
    const Csvrad& rad = text->rader.at(static_cast<std::size_t>(g) + 1);
    EXPECT_EQ(rad.at(kolumn("Fel")), "Matas från: ingen rad heter ”S”.");
    EXPECT_EQ(rad.at(kolumn("Strömvärde")), "");
    EXPECT_EQ(rad.at(kolumn("Matas från")), "S");
    p.setBeteckning(radMed(p, "S2"), "S");
    EXPECT_EQ(p.rad(g).felet(), "");
    EXPECT_EQ(p.rad(g).resultat.villkor.Ik1_Slut, "575");
}

// Ik3 at the end of S: 5465 A (see the list's tests); 1000 · 10 kA at the start of S.
TEST(Natprojekt, RedovisningenSagerVarifranStartvardenaKommer)
{
    const Kabelprojekt p = oppnat(Anlaggning);
    const Natredovisning g = p.redovisning(radMed(p, "G"));
    ASSERT_FALSE(g.rader.empty());
    EXPECT_EQ(g.rader.front(), "Ik1 min vid början 654 A och Ik3 max 5465 A, från slutet av ”S”");
    EXPECT_NE(std::find(g.rader.begin(), g.rader.end(),
                        std::string("Spänningsfall från anslutningspunkten till radens slut 1,87 %")),
              g.rader.end());
    EXPECT_NE(std::find(g.rader.begin(), g.rader.end(), std::string(Selektivitetsnotis)), g.rader.end());
    ASSERT_EQ(g.villkor.size(), 2u);
    EXPECT_EQ(g.villkor[0].utslag(), "Ej kontrollerat: ange skyddets brytförmåga");
    EXPECT_EQ(g.villkor[1].namn, "Selektiviteten med ”S”");
    EXPECT_EQ(g.villkor[1].utslag(), "Ej selektivt");

    const Natredovisning s = p.redovisning(radMed(p, "S"));
    ASSERT_EQ(s.villkor.size(), 1u);
    EXPECT_EQ(s.villkor[0].utslag(), "Uppfyllt");
    EXPECT_EQ(s.villkor[0].siffror, "Ik3 max vid början 10000 A, brytförmåga 10000 A");
    // S feeds G, so it is a distribution circuit, though its Krets says otherwise.
    EXPECT_NE(std::find(s.rader.begin(), s.rader.end(),
                        std::string("Raden matar andra rader och räknas därför som matande ledning, med 5 s vid "
                                    "Automatiskt, fast Krets inte är ”Matande ledning”.")),
              s.rader.end());
}

// A row moved up or down says what the same list in that order says: each row's place in
// the tree follows it, not the place it came from.
TEST(Natprojekt, FlyttadRadRedovisasSomListanIDenOrdningen)
{
    Kabelprojekt p = oppnat(Anlaggning);
    ASSERT_TRUE(p.flytta(1, 1));  // S, A, G
    ASSERT_TRUE(p.flytta(0, 1));  // A, S, G
    const Kabelprojekt ordnad = oppnat("Beteckning;Matas från;Längd;Ik1 min;Ik3 max;Brytförmåga\r\n"
                                       "A;;20;1000;;\r\n"
                                       "S;;50;1000;10000;10\r\n"
                                       "G;S;20;;;\r\n");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.rad(i).Beteckning, ordnad.rad(i).Beteckning);
        EXPECT_EQ(Som_Natuppgifter(p.redovisning(i)), Som_Natuppgifter(ordnad.redovisning(i))) << i;
        EXPECT_EQ(p.rad(i).resultat, ordnad.rad(i).resultat) << i;
    }
    EXPECT_FALSE(p.redovisning(2).rader.empty()) << "G is fed from S";
    // Edited where they now stand: each row and those below it, and no other.
    for (const auto& [namn, under] : {std::pair{"S", 2L}, std::pair{"G", 1L}, std::pair{"A", 1L}}) {
        const int i = radMed(p, namn);
        Kabelfall fall = p.rad(i).fall;
        fall.Langd = "35";
        const long kontroller = Kabelprojekt::Antal_Kontroller();
        ASSERT_TRUE(p.uppdatera(i, fall));
        EXPECT_EQ(Kabelprojekt::Antal_Kontroller() - kontroller, under) << namn;
        forvantaSomNyLast(p, std::string("moved, then ") + namn + " edited");
    }
}

TEST(Natprojekt, RadUnderMatareUtanLangdKontrollerasInte)
{
    const Kabelprojekt p = oppnat("Beteckning;Matas från;Längd;Ik1 min\r\nUC1;;;1000\r\nG;UC1;20;\r\n");
    const Natredovisning g = p.redovisning(1);
    EXPECT_TRUE(g.rader.empty());
    EXPECT_EQ(g.ej_kontrollerad, "matande ledningen ”UC1” saknar längd");
    EXPECT_EQ(p.rad(1).resultat.villkor.Utlosningsvillkor, "");
    EXPECT_EQ(p.rad(1).resultat.dimensionering.Stromv, "101");
}

// A list written before rows could feed rows: the same rows, each alone, and every cell it
// had written back as it was.
TEST(Natprojekt, GammalListaOppnasOforandrad)
{
    const std::string gammal = "Beteckning;Längd;Ik1 min;Anteckning\r\nK1;50;1000;a\r\nK1;20;1000;b\r\n";
    const Kabelprojekt p = oppnat(gammal);
    EXPECT_EQ(p.natet(), nullptr);
    EXPECT_EQ(p.rad(0).resultat.villkor.Ik1_Slut, "654");
    EXPECT_EQ(p.rad(0).felet(), "") << "a doubled name is no fault while no row names it";
    const std::string text = p.text();
    EXPECT_EQ(text.substr(0, text.find("\r\n")).rfind("Beteckning;Längd;Ik1 min;Anteckning;", 0), 0u)
        << text.substr(0, 200);
    Kabelprojekt igen;
    std::string fel;
    ASSERT_TRUE(igen.las(text, fel)) << fel;
    EXPECT_EQ(igen.text(), text);
}

}  // namespace
}  // namespace dim::test
