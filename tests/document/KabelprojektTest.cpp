// The open list: what it reads from a file, what it writes back, and that a file it wrote
// reopens to the same rows, the states a cell cannot show by being empty included.
#include "cablelist/Celltext.h"
#include "cablelist/Csv.h"
#include "cablelist/Csvlasare.h"
#include "cablelist/Kabellista.h"
#include "document/Kabelprojekt.h"
#include "tests/cablelist/Tillfalligmapp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace dim::test {
namespace {

const char* const Exempel =
    "Beteckning;Sida;Area eller inställning;Skydd;Kabeltyp;Material;Isolering;Parallella;Förläggning;"
    "Anhopning mark;Avstånd mark\r\n"
    "Matning UC1;ström;95;;Enledare triangel;Al/Al;PEX/EPR;2;DirLuft14;;\r\n"
    "Gruppcentral A;area;63;Gemensam säkring;;;;;Mark1;3;0,125 m avstånd\r\n"
    "Belysning gård;ström;25;;Hängspiral ALUS;;;;;;\r\n";

Kabelprojekt oppnat(const std::string& text)
{
    Kabelprojekt p;
    std::string fel;
    EXPECT_TRUE(p.las(text, fel)) << fel;
    return p;
}

Csvtext csv(const std::string& text)
{
    Csvfel fel;
    std::optional<Csvtext> ut = Las_Csv(text, fel);
    EXPECT_TRUE(ut) << fel.text;
    return ut.value_or(Csvtext{});
}

std::string cell(const Csvtext& c, std::size_t rad, const std::string& rubrik)
{
    const Csvrad& r = c.rader.at(0);
    for (std::size_t k = 0; k < r.size(); ++k)
        if (r[k] == rubrik) return c.rader.at(rad).at(k);
    ADD_FAILURE() << "no column " << rubrik;
    return {};
}

TEST(Kabelprojekt, EttNyttProjektArStartfalletOandrat)
{
    const Kabelprojekt p;
    ASSERT_EQ(p.antal(), 1);
    EXPECT_EQ(p.rad(0).fall, Kabelfall{});
    EXPECT_EQ(p.rad(0).fall, p.startvarden());
    // 25 mm² Cu PVC multi-core on a ladder, as the window opens.
    EXPECT_EQ(p.rad(0).resultat.dimensionering.Stromv, "101");
    EXPECT_EQ(p.rad(0).resultat.dimensionering.Forlsatt, "E");
}

// The window and the list mode size a row alike, and what the window writes the list mode
// reads without a fault and sizes to the same results.
TEST(Kabelprojekt, ExempletGerListlagetsResultatOchSkrivsMedAllaKolumner)
{
    const Kabelprojekt p = oppnat(Exempel);
    ASSERT_EQ(p.antal(), 3);
    std::string fel;
    const Csvtext lista = csv(Dimensionera_Lista(Exempel, fel)->text);
    for (int i = 0; i < 3; ++i) {
        const Resultattexter& r = p.rad(i).resultat.dimensionering;
        const std::size_t rad = static_cast<std::size_t>(i) + 1;
        EXPECT_EQ(r.Stromv, cell(lista, rad, "Strömvärde")) << i;
        EXPECT_EQ(r.Forlsatt, cell(lista, rad, "Förläggningssätt")) << i;
        EXPECT_EQ(r.RedtionFaktor, cell(lista, rad, "Reduktionsfaktor")) << i;
        EXPECT_EQ(r.ResText, cell(lista, rad, "Resultat")) << i;
        EXPECT_EQ(r.StromInst, cell(lista, rad, "Skyddets inställning")) << i;
    }
    EXPECT_EQ(p.rad(1).Beteckning, "Gruppcentral A");

    const Csvtext skriven = csv(p.text());
    // The file's columns where it has them, then the inputs it lacks in the list's order.
    Csvrad rubriker = csv(Exempel).rader.at(0);
    for (const Kolumn& k : p.kolumner().alla())
        if (std::find(rubriker.begin(), rubriker.end(), k.rubrik) == rubriker.end()) rubriker.push_back(k.rubrik);
    for (const Resultatkolumn& k : Resultatkolumner) rubriker.emplace_back(k.rubrik);
    for (const Villkorsfalt& k : Villkorsfalten) rubriker.emplace_back(k.rubrik);
    rubriker.emplace_back(Kolumn_Fel);
    EXPECT_EQ(skriven.rader.at(0), rubriker);
    // A cell the hand-written list left empty is written with the value it took.
    EXPECT_EQ(cell(skriven, 1, "Lufttemperatur"), "26-30");
    EXPECT_EQ(cell(skriven, 3, "Förläggning"), "DirLuft15");
    EXPECT_FALSE(skriven.bom) << "the file's own dialect";

    const Csvtext igen = csv(Dimensionera_Lista(p.text(), fel)->text);
    for (std::size_t rad = 1; rad <= 3; ++rad) {
        EXPECT_EQ(cell(igen, rad, "Fel"), "");
        EXPECT_EQ(cell(igen, rad, "Resultat"), cell(lista, rad, "Resultat"));
    }
}

// States that an empty cell cannot carry, since an empty cell takes the start-up value.
TEST(Kabelprojekt, TommaRutorOchIngenForlaggningOppnasLika)
{
    Kabelprojekt p;
    Kabelfall fall = p.startvarden();
    fall.InmatnText = "";
    fall.Luftkab = "";
    fall.Paraledn = " 2 ";
    fall.Markkab = "[3]";
    fall.DirLuft = {};
    p.uppdatera(0, fall);
    p.setBeteckning(0, "  K1; \"mitt\"");

    const Csvtext skriven = csv(p.text());
    EXPECT_EQ(cell(skriven, 1, "Area eller inställning"), "[]");
    EXPECT_EQ(cell(skriven, 1, "Anhopning luft"), "[]");
    EXPECT_EQ(cell(skriven, 1, "Parallella"), "[ 2 ]");
    EXPECT_EQ(cell(skriven, 1, "Anhopning mark"), "[[3]]");
    EXPECT_EQ(cell(skriven, 1, "Förläggning"), "ingen");

    const Kabelprojekt igen = oppnat(p.text());
    ASSERT_EQ(igen.antal(), 1);
    EXPECT_EQ(igen.rad(0), p.rad(0));
    EXPECT_EQ(igen.rad(0).fall.InmatnText, "");
    EXPECT_EQ(igen.rad(0).fall.DirLuft, (std::array<int, 16>{}));
    EXPECT_EQ(Radval_For(igen.rad(0).fall).Forlaggning, std::vector<Forlaggningsruta>{});
    EXPECT_EQ(igen.rad(0).Beteckning, "  K1; \"mitt\"");
}

TEST(Kabelprojekt, TextSomInteArUtf8SkrivsSaAttFilenGarAttLasa)
{
    Kabelprojekt p;
    Kabelfall fall = p.startvarden();
    fall.InmatnText = "2\xE5";
    p.uppdatera(0, fall);
    const Kabelprojekt igen = oppnat(p.text());
    EXPECT_EQ(igen.rad(0).fall.InmatnText, "2\uFFFD");
}

TEST(Textcell, LasesTillbakaTillSammaText)
{
    for (const char* text : {"", "25", "2,5", " 25", "25 ", "\t", "[", "[]", "a]", "[x", "x[y]", "å ä"}) {
        const std::string cell = Textcell(text);
        EXPECT_EQ(Text_Ur_Cell(Trimmad(cell)), text) << "\"" << text << "\" written as \"" << cell << "\"";
    }
    EXPECT_EQ(Textcell("25"), "25") << "a plain number stands as it is";
}

// A row that cannot be read opens with its errors, is written back as the file had it, and
// takes inputs from the window like any other row, which clears its errors.
TEST(Kabelprojekt, FelaktigRadBehallerSinaCellerTillsDenRattas)
{
    Kabelprojekt p = oppnat("Beteckning;Kabeltyp;Parallella\nK1;Flerledar;3\n;;\nK3;Flerledare;2\n");
    ASSERT_EQ(p.antal(), 3);
    EXPECT_NE(p.rad(0).fel.find("Kabeltyp: okänt värde ”Flerledar”"), std::string::npos) << p.rad(0).fel;
    EXPECT_EQ(p.rad(0).resultat, Radresultat{});
    EXPECT_TRUE(p.rad(1).tom());
    EXPECT_EQ(p.rad(2).fel, "");

    const Csvtext skriven = csv(p.text());
    EXPECT_EQ(cell(skriven, 1, "Kabeltyp"), "Flerledar");
    EXPECT_EQ(cell(skriven, 1, "Parallella"), "3");
    EXPECT_EQ(cell(skriven, 1, "Strömvärde"), "");
    EXPECT_EQ(cell(skriven, 1, "Fel"), p.rad(0).fel);
    EXPECT_EQ(skriven.rader.at(2), Csvrad(skriven.rader.at(0).size())) << "a blank row stays blank";
    EXPECT_EQ(oppnat(p.text()).rad(0).fel, p.rad(0).fel) << "the error reopens with the row";

    p.setBeteckning(0, "K1 ny");
    EXPECT_EQ(cell(csv(p.text()), 1, "Beteckning"), "K1 ny");
    ASSERT_TRUE(p.uppdatera(0, p.startvarden()));
    EXPECT_EQ(p.rad(0).fel, "");
    EXPECT_EQ(p.rad(0).resultat.dimensionering.Stromv, "101");
    EXPECT_EQ(cell(csv(p.text()), 1, "Kabeltyp"), "Flerledare");
}

// A condition text that its rule refuses marks the row, yet the row keeps it for the window,
// whose box took it as typed.
TEST(Kabelprojekt, VillkorstextSomRegelnAvvisarBehallsIRadenMedFelet)
{
    Kabelprojekt p = oppnat("Beteckning;Längd;Belastningsström\nK1;tio;[ 16]\n");
    EXPECT_EQ(p.rad(0).fel, "Längd: ”tio” är inget tal.");
    EXPECT_EQ(p.rad(0).fall.Langd, "tio");
    EXPECT_EQ(p.rad(0).fall.Belastning, " 16");
    EXPECT_EQ(cell(csv(p.text()), 1, "Längd"), "tio");
    Kabelfall fall = p.rad(0).fall;
    fall.Langd = "10";
    ASSERT_TRUE(p.uppdatera(0, fall));
    EXPECT_EQ(p.rad(0).fel, "");
    EXPECT_EQ(oppnat(p.text()).rad(0), p.rad(0));
}

// Cells in columns the list does not know, beyond the headings or in a doubled column are
// the user's: they open as the list mode marks them, stay in their columns on save, and the
// saved file reopens to the same rows, byte for byte the same file.
TEST(Kabelprojekt, OkandaKolumnerBehallsOchOppnasMedSammaFel)
{
    for (const char* text :
         {"Beteckning;Kommentar;Sida;Extra\nK1;viktig anteckning;ström\n;;;;fri text\n",
          "Beteckning;Sida;Sida\nK1;ström;area\n", "Namn;Adress;Telefon\r\nAnna Berg;Storgatan 1;08-123 45\r\n"}) {
        const Kabelprojekt p = oppnat(text);
        std::string fel;
        const Csvtext lista = csv(Dimensionera_Lista(text, fel)->text);
        const Csvtext in = csv(text);
        ASSERT_EQ(p.antal() + 1, static_cast<int>(in.rader.size())) << text;
        for (int i = 0; i < p.antal(); ++i) {
            EXPECT_NE(p.rad(i).fel, "") << text << " row " << i;
            EXPECT_EQ(p.rad(i).fel, cell(lista, static_cast<std::size_t>(i) + 1, "Fel")) << text << " row " << i;
        }
        const Csvtext skriven = csv(p.text());
        for (std::size_t r = 0; r < in.rader.size(); ++r)
            for (std::size_t k = 0; k < in.rader[r].size(); ++k)
                EXPECT_EQ(skriven.rader.at(r).at(k), in.rader[r][k]) << text << " line " << r + 1 << " field " << k + 1;

        const Kabelprojekt igen = oppnat(p.text());
        EXPECT_EQ(igen.rader(), p.rader()) << text;
        EXPECT_EQ(igen.text(), p.text()) << text;
    }

    // A row set in the window keeps the cells that are none of its inputs, and their errors.
    Kabelprojekt p = oppnat("Beteckning;Kommentar;Sida\nK1;viktig anteckning;ström\n");
    ASSERT_TRUE(p.uppdatera(0, p.startvarden()));
    EXPECT_EQ(p.rad(0).fel, "Okänd kolumn ”Kommentar” med värdet ”viktig anteckning”.");
    EXPECT_EQ(cell(csv(p.text()), 1, "Kommentar"), "viktig anteckning");
    EXPECT_EQ(oppnat(p.text()).rad(0), p.rad(0));
}

// A row past the reader's bound is marked, as in the list mode, and goes back whole.
TEST(Kabelprojekt, RadOverEnMegabyteMarkerasOchSkrivsTillbakaHel)
{
    const std::string lang(std::size_t{2} << 20, 'x');
    const std::string text =
        "Beteckning;Area eller inställning;Kabeltyp;Parallella\nK1;" + lang + ";Enledare plan;3\nK2;35;;\n";
    const Kabelprojekt p = oppnat(text);
    ASSERT_EQ(p.antal(), 2);
    std::string fel;
    const Csvtext lista = csv(Dimensionera_Lista(text, fel)->text);
    EXPECT_EQ(p.rad(0).fel.rfind("Raden är längre än 1 MB", 0), 0u) << p.rad(0).fel;
    // The list mode writes back the fields within the bound, the window the whole row, and
    // each says what it does.
    EXPECT_EQ(cell(lista, 1, "Fel"), For_Lang_Rad(1));
    EXPECT_EQ(p.rad(0).fel, For_Lang_Hel_Rad());
    EXPECT_EQ(p.rad(0).Beteckning, "K1");
    EXPECT_EQ(p.rad(0).resultat, Radresultat{});
    EXPECT_EQ(p.rad(1).fel, "");
    EXPECT_NE(p.rad(1).resultat.dimensionering.Stromv, "");

    const std::string skriven = p.text();
    EXPECT_NE(skriven.find("\nK1;" + lang + ";Enledare plan;"), std::string::npos);
    const Kabelprojekt igen = oppnat(skriven);
    EXPECT_EQ(igen.rader(), p.rader());
    EXPECT_EQ(igen.text(), skriven);
}

TEST(Kabelprojekt, OlasbarTextLamnarListanSomDenVar)
{
    struct Fall {
        const char* text;
        const char* fel;
    };
    for (const Fall& f : {Fall{"Beteckning\nK1\n\"K2;ström\n", "Citattecknet som börjar på rad 3 avslutas aldrig."},
                          Fall{"Beteckning\nK1\nK\xE5\n", "Rad 3 är inte UTF-8"}, Fall{"", "Listan är tom"}}) {
        Kabelprojekt p = oppnat(Exempel);
        p.setBeteckning(0, "ändrad");
        const std::vector<Projektrad> fore = p.rader();
        std::string fel;
        EXPECT_FALSE(p.las(f.text, fel));
        EXPECT_NE(fel.find(f.fel), std::string::npos) << fel;
        EXPECT_EQ(p.rader(), fore);
    }
}

// The plain edits, each undone by its inverse, give back the list exactly: what undo rests on.
TEST(Kabelprojekt, RaderLaggsTillTasBortFlyttasOchByterNamn)
{
    Kabelprojekt p = oppnat(Exempel);
    const std::vector<Projektrad> fran = p.rader();
    const auto namn = [&] {
        std::string ut;
        for (const Projektrad& r : p.rader()) ut += (ut.empty() ? "" : ",") + r.Beteckning;
        return ut;
    };
    p.laggTill(1, p.rad(2));
    EXPECT_EQ(namn(), "Matning UC1,Belysning gård,Gruppcentral A,Belysning gård");
    p.laggTill(4, p.startrad());
    EXPECT_EQ(p.rad(4).resultat.dimensionering.Stromv, "101");
    const Projektrad forsta = p.taBort(0);
    EXPECT_EQ(forsta, fran[0]);
    EXPECT_EQ(namn(), "Belysning gård,Gruppcentral A,Belysning gård,");
    EXPECT_TRUE(p.flytta(1, -1));
    EXPECT_FALSE(p.flytta(0, -1)) << "no row above the first";
    EXPECT_FALSE(p.flytta(3, 1)) << "no row below the last";
    EXPECT_EQ(namn(), "Gruppcentral A,Belysning gård,Belysning gård,");
    p.setBeteckning(0, "GC");
    EXPECT_EQ(namn(), "GC,Belysning gård,Belysning gård,");

    p.setBeteckning(0, "Gruppcentral A");
    EXPECT_TRUE(p.flytta(0, 1));
    p.laggTill(0, forsta);
    p.taBort(4);
    p.taBort(1);
    EXPECT_EQ(p.rader(), fran);
}

TEST(Kabelprojekt, SparadFilOppnasTillSammaRaderOchMisslyckadSparningLamnarDenGamla)
{
    Tillfalligmapp mapp;
    Kabelprojekt p = oppnat(Exempel);
    Kabelfall fall = p.rad(0).fall;
    fall.InmatnText = "120";
    ASSERT_TRUE(p.uppdatera(0, fall));
    EXPECT_FALSE(p.uppdatera(0, fall)) << "the same inputs change nothing";
    std::string fel;
    ASSERT_TRUE(p.spara(mapp / "lista.csv", fel)) << fel;

    Kabelprojekt igen;
    ASSERT_TRUE(igen.oppna(mapp / "lista.csv", fel)) << fel;
    EXPECT_EQ(igen.rader(), p.rader());
    EXPECT_EQ(igen.rad(0).fall.InmatnText, "120");

    // A file size limit makes the write fail halfway, for root as for anyone.
    const std::string gammal = Las(mapp / "lista.csv");
    p.setBeteckning(0, "ny");
    rlimit fore{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &fore), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit liten = fore;
    liten.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &liten), 0);
    const bool sparad = p.spara(mapp / "lista.csv", fel);
    ::setrlimit(RLIMIT_FSIZE, &fore);
    std::signal(SIGXFSZ, signal);
    EXPECT_FALSE(sparad);
    EXPECT_EQ(fel.rfind("Kan inte skriva ”" + (mapp / "lista.csv") + "”: ", 0), 0u) << fel;
    EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"lista.csv"})) << "no temporary file left";
    EXPECT_EQ(Las(mapp / "lista.csv"), gammal);

    EXPECT_FALSE(igen.oppna(mapp / "saknas.csv", fel));
    EXPECT_EQ(fel, "Kan inte läsa ”" + (mapp / "saknas.csv") + "”: filen finns inte.");
}

// A device never ends and a pipe with no writer never opens: neither may hang the window or
// fill its memory, and the list it had stays.
TEST(Kabelprojekt, OppnarBaraVanligaFiler)
{
    Tillfalligmapp mapp;
    ASSERT_EQ(::mkfifo((mapp / "ror.csv").c_str(), 0600), 0);
    const std::pair<std::string, std::string> fall[] = {
        {"/dev/zero", "det är ingen vanlig fil utan en enhet"},
        {mapp / "ror.csv", "det är ingen vanlig fil utan en namngiven rörledning (FIFO)"},
        {mapp / "", "det är en mapp"},
    };
    for (const auto& [sokvag, orsak] : fall) {
        Kabelprojekt p = oppnat(Exempel);
        std::string fel;
        EXPECT_FALSE(p.oppna(sokvag, fel)) << sokvag;
        EXPECT_EQ(fel, "Kan inte läsa " + Citerad(sokvag) + ": " + orsak + ".");
        EXPECT_EQ(p.antal(), 3) << sokvag;
    }
}

// A row past the reader's bound opens marked with what came of it, as the list mode marks
// it, and the rows around it open as usual.
TEST(Kabelprojekt, OverlangRadOppnasMedFel)
{
    Tillfalligmapp mapp;
    const std::string text = std::string("Beteckning;Sida;Area eller inställning\nK1;ström;10\nK2;") +
                             std::string(Storsta_Rad + 10, 'x') + "\nK3;ström;16\n";
    Skriv(mapp / "lang.csv", text);
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.oppna(mapp / "lang.csv", fel)) << fel;
    ASSERT_EQ(p.antal(), 3);
    EXPECT_EQ(p.rad(1).fel, "Raden är längre än 1 MB och dimensionerades inte; den skrivs tillbaka som den är.");
    EXPECT_EQ(p.rad(1).Beteckning, "K2");
    // As it says: the row goes back whole.
    EXPECT_NE(p.text().find("K2;" + std::string(Storsta_Rad + 10, 'x') + ";"), std::string::npos);
    EXPECT_EQ(p.rad(0).fel, "");
    EXPECT_EQ(p.rad(2).fel, "");
    EXPECT_EQ(p.rad(2).fall.InmatnText, "16");
}

}  // namespace
}  // namespace dim::test

namespace dim::test {
namespace {

// A spreadsheet's "1 250" (U+00A0) reaches the window's box as the plain number it means,
// and is saved so.
TEST(Kabelprojekt, TusentalsmarkeLaddasSomVanligtTal)
{
    Kabelprojekt p = oppnat("Sida;Area eller inställning;Skydd\narea;1\xC2\xA0"
                            "250;Effektbrytare\n");
    ASSERT_EQ(p.rad(0).fel, "");
    EXPECT_EQ(p.rad(0).fall.InmatnText, "1250");
    EXPECT_EQ(cell(csv(p.text()), 1, "Area eller inställning"), "1250");
}

// A row whose figure no cell can show is refused as its cells would be, and is saved as read.
TEST(Kabelprojekt, FigurSomInteKanVisasSparasSomRaden)
{
    const std::string langd = "1" + std::string(300, '0');
    Kabelprojekt p = oppnat("Beteckning;Längd\nK1;" + langd + "\n");
    EXPECT_EQ(p.rad(0).fel, "Längd: ”" + langd + "” ger spänningsfallet ett värde som inte kan visas.");
    EXPECT_EQ(p.rad(0).resultat, Radresultat{});
    const Csvtext sparad = csv(p.text());
    EXPECT_EQ(cell(sparad, 1, "Beteckning"), "K1");
    EXPECT_EQ(cell(sparad, 1, "Längd"), langd);
    EXPECT_EQ(cell(sparad, 1, "Fel"), p.rad(0).fel);
    EXPECT_EQ(oppnat(p.text()).rad(0), p.rad(0));
}

// A file in Windows-1252 opens as its UTF-8 would, says so once, and is saved as UTF-8 with a
// byte order mark; opened again it has nothing to say.
TEST(Kabelprojekt, Windows1252OppnasOchSparasSomUtf8)
{
    Tillfalligmapp mapp;
    Skriv(mapp / "w1252.csv", "Beteckning;Kabeltyp\r\nBelysning g\xE5rd;Flerledare\r\n");
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.oppna(mapp / "w1252.csv", fel)) << fel;
    EXPECT_EQ(p.notis(), "Filen lästes som Windows-1252 och sparas som UTF-8.");
    EXPECT_EQ(p.rad(0).Beteckning, "Belysning gård");
    EXPECT_EQ(p.rad(0).fel, "");
    ASSERT_TRUE(p.spara(mapp / "w1252.csv", fel)) << fel;
    const std::string sparad = Las(mapp / "w1252.csv");
    EXPECT_EQ(sparad.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(sparad, p.text());
    Kabelprojekt igen;
    ASSERT_TRUE(igen.oppna(mapp / "w1252.csv", fel)) << fel;
    EXPECT_EQ(igen.notis(), "");
    EXPECT_EQ(igen.rader(), p.rader());
    EXPECT_EQ(igen.text(), sparad);
    // Neither UTF-8 nor Windows-1252 (0x81), or cut inside a character: refused as before.
    for (const std::string& text :
         {std::string("Beteckning\nK\xE5\x81\n"), std::string("\xE5"), std::string("a\xE5")}) {
        Skriv(mapp / "trasig.csv", text);
        Kabelprojekt t;
        EXPECT_FALSE(t.oppna(mapp / "trasig.csv", fel)) << text;
        EXPECT_NE(fel.find("är inte UTF-8"), std::string::npos) << fel;
    }
}

}  // namespace
}  // namespace dim::test
