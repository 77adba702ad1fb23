// The program itself in its cable-list mode: exit statuses, messages, and that it needs no
// display. It runs with no display to reach and the toolkit told to use one, so a window
// or toolkit started by mistake fails the run.
#ifdef DIM_PROGRAM

#include "cablelist/Kolumner.h"
#include "tests/cablelist/Programkorning.h"
#include "tests/cablelist/Tillfalligmapp.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dim::test {
namespace {

const std::string Exempel = std::string(DIM_KALLKATALOG) + "/examples/kabellista.csv";

class Program : public testing::Test {
protected:
    Tillfalligmapp fangst;  // what the program prints
    Tillfalligmapp mapp;    // the user's folder
};

TEST_F(Program, ExempelfilenDimensionerasUtanSkarm)
{
    const Korning k = kor(fangst, {"--lista", Exempel});
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_EQ(k.fel, "");
    EXPECT_EQ(k.ut.substr(0, k.ut.find('\n')),
              "Beteckning;Sida;Area eller inställning;Skydd;Kabeltyp;Material;Isolering;Parallella;Förläggning;"
              "Anhopning mark;Avstånd mark;Längd;Ik1 min;Strömvärde;Förläggningssätt;Reduktionsfaktor;Resultat;"
              "Skyddets inställning;Överlastvillkor;Spänningsfall %;Spänningsfall totalt %;Ik1 vid slutet;"
              "Ik3 max vid början;Ik3 max vid slutet;Ia;Felström i skyddet;I²t vid fel;"
              "Utlösningsvillkor;Kortslutningsvillkor;"
              "Spänningsfallsvillkor;Största längd;Brytvillkor;Selektivitet;Fel");
    // The rows equal what the window shows for them, as the comparison with the window checks.
    EXPECT_EQ(k.ut.substr(k.ut.find('\n') + 1),
              "Matning UC1;ström;95;;Enledare triangel;Al/Al;PEX/EPR;2;DirLuft14;;;120;6000;245;F;0,970;490 A;"
              "200 A/kabel;ja;3,66;3,66;2636;;;1250;983;;nej;nej;ja;89;;;\n"
              "Gruppcentral A;area;63;Gemensam säkring;;;;;Mark1;3;0,125 m avstånd;80;1500;81;D2;1,142;16 mm²;"
              "Max säkr =  63 A;ja;2,57;2,57;589;;;320;589;109427;ja;ja;ja;124;;;\n"
              "Belysning gård;ström;25;;Hängspiral ALUS;;;;;;;;;95;F;1,000;95 A;Max säkr =  80 A;;;;;;;;;;;;;;;;\n");
}

TEST_F(Program, UtfilenFarSammaListaSomStandardUt)
{
    const Korning tillUt = kor(fangst, {"--lista", Exempel});
    const Korning tillFil = kor(fangst, {"--lista=" + Exempel, "--ut", mapp / "ut.csv"});
    EXPECT_EQ(tillFil.status, 0) << tillFil.fel;
    EXPECT_EQ(tillFil.ut, "");
    EXPECT_EQ(Las(mapp / "ut.csv"), tillUt.ut);
    EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"ut.csv"}));
}

TEST_F(Program, SammaFilInOchUt)
{
    Skriv(mapp / "lista.csv", "Beteckning;Kabeltyp\nK1;Flerledare\n");
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv", "--ut", mapp / "lista.csv"});
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_EQ(Las(mapp / "lista.csv"),
              "Beteckning;Kabeltyp;Strömvärde;Förläggningssätt;Reduktionsfaktor;Resultat;Skyddets inställning;"
              "Överlastvillkor;Spänningsfall %;Spänningsfall totalt %;Ik1 vid slutet;Ik3 max vid början;"
              "Ik3 max vid slutet;Ia;Felström i skyddet;I²t vid fel;Utlösningsvillkor;"
              "Kortslutningsvillkor;Spänningsfallsvillkor;"
              "Största längd;Brytvillkor;Selektivitet;Fel\n"
              "K1;Flerledare;101;E;1,000;101 A;Max säkr =  80 A;;;;;;;;;;;;;;;;\n");
}

TEST_F(Program, RadMedFelGerStatus1OchListanSkrivs)
{
    Skriv(mapp / "lista.csv", "Beteckning;Kabeltyp\r\nK1;Flerledare\r\nK2;Trefas\r\nK3;\r\n");
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv", "--ut", mapp / "ut.csv"});
    EXPECT_EQ(k.status, 1);
    EXPECT_EQ(k.fel, "1 av 3 rader har fel och dimensionerades inte; se kolumnen ”Fel”.\n");
    const std::string ut = Las(mapp / "ut.csv");
    EXPECT_NE(ut.find("\r\nK1;Flerledare;101;E;"), std::string::npos) << ut;
    EXPECT_NE(ut.find("\r\nK2;Trefas;;;;;;;;;;;;;;;;;;;;;Kabeltyp: okänt värde ”Trefas” (giltiga: ”Flerledare”, "),
              std::string::npos)
        << ut;
    EXPECT_NE(ut.find("\r\nK3;;101;E;"), std::string::npos) << ut;
}

// An existing output stays as it was, and no temporary file is left beside it.
TEST_F(Program, SaknadListaGerStatus2OchRorInteUtfilen)
{
    Skriv(mapp / "ut.csv", "förra veckans lista\n");
    const Korning k = kor(fangst, {"--lista", mapp / "saknas.csv", "--ut", mapp / "ut.csv"});
    EXPECT_EQ(k.status, 2);
    EXPECT_EQ(k.fel, "Kan inte läsa ”" + (mapp / "saknas.csv") + "”: filen finns inte.\n");
    EXPECT_EQ(k.ut, "");
    EXPECT_EQ(Las(mapp / "ut.csv"), "förra veckans lista\n");
    EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"ut.csv"}));
}

TEST_F(Program, ListaIFelTeckenkodningGerStatus2)
{
    // 0x81 is no character in Windows-1252 either.
    Skriv(mapp / "lista.csv", "Beteckning;Kabeltyp\nK1;Flerledare\nK2;Enledare pl\xE5n\x81\n");
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv"});
    EXPECT_EQ(k.status, 2);
    EXPECT_EQ(k.fel, "Kan inte läsa ”" + (mapp / "lista.csv") +
                         "” som kabellista: Rad 3 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8.\n");
    EXPECT_EQ(k.ut, "") << "nothing is written, not even the rows before the fault";
}

// A target that is not a plain file the user may write is refused before anything is made:
// the folder, the target and whatever a link points to stay exactly as they were.
struct Oskrivbar {
    const char* namn;
    // Prepares the user's folder and gives the target, or nothing with the reason to skip.
    std::function<std::optional<std::string>(const Tillfalligmapp&, std::string& hoppa)> mal;
    std::string orsak;
};

void PrintTo(const Oskrivbar& o, std::ostream* os) { *os << o.namn; }

class ProgramOskrivbar : public Program, public testing::WithParamInterface<Oskrivbar> {};

TEST_P(ProgramOskrivbar, GerStatus2OchRorIngenting)
{
    Skriv(mapp / "lista.csv", "Beteckning\nK1\n");
    std::string hoppa;
    const std::optional<std::string> mal = GetParam().mal(mapp, hoppa);
    if (!mal) GTEST_SKIP() << hoppa;
    const std::map<std::string, std::string> fore = mapp.tillstand();
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv", "--ut", *mal});
    EXPECT_EQ(k.status, 2);
    EXPECT_EQ(k.fel, "Kan inte skriva ”" + *mal + "”: " + GetParam().orsak + ".\n");
    EXPECT_EQ(k.ut, "");
    EXPECT_EQ(mapp.tillstand(), fore);
}

std::optional<std::string> fil(const Tillfalligmapp& m, const char* namn, mode_t rattigheter)
{
    Skriv(m / namn, "förra veckans lista\n");
    ::chmod((m / namn).c_str(), rattigheter);
    return m / namn;
}

const std::string Langt_Namn = std::string(246, 'k') + ".csv";

INSTANTIATE_TEST_SUITE_P(
    Fall, ProgramOskrivbar,
    testing::Values(
        Oskrivbar{"MappenFinnsInte", [](const Tillfalligmapp& m, std::string&) { return m / "saknas/ut.csv"; },
                  "mappen finns inte"},
        Oskrivbar{"MaletArEnMapp",
                  [](const Tillfalligmapp& m, std::string&) {
                      std::filesystem::create_directory(m / "ut");
                      return m / "ut";
                  },
                  "det är en mapp"},
        Oskrivbar{"MappMedSnedstreck",
                  [](const Tillfalligmapp& m, std::string&) {
                      std::filesystem::create_directory(m / "ut");
                      return m / "ut/";
                  },
                  "det är en mapp"},
        Oskrivbar{"MappenArEnFil", [](const Tillfalligmapp& m, std::string&) { return m / "lista.csv/ut.csv"; },
                  "en del av sökvägen är ingen mapp"},
        Oskrivbar{"Fifo",
                  [](const Tillfalligmapp& m, std::string&) {
                      ::mkfifo((m / "ut.csv").c_str(), 0644);
                      return m / "ut.csv";
                  },
                  "det är ingen vanlig fil utan en namngiven rörledning (FIFO)"},
        Oskrivbar{"Enhet",
                  [](const Tillfalligmapp& m, std::string& hoppa) -> std::optional<std::string> {
                      // The null device's numbers, in a folder of the test's own.
                      if (::mknod((m / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                          hoppa = "making a device node needs CAP_MKNOD: " + std::string(std::strerror(errno));
                          return std::nullopt;
                      }
                      return m / "null";
                  },
                  "det är ingen vanlig fil utan en enhet"},
        Oskrivbar{"LankTillFifo",
                  [](const Tillfalligmapp& m, std::string&) {
                      ::mkfifo((m / "fifo").c_str(), 0644);
                      std::filesystem::create_symlink("fifo", m / "ut.csv");
                      return m / "ut.csv";
                  },
                  "det är ingen vanlig fil utan en namngiven rörledning (FIFO)"},
        Oskrivbar{"LankISlinga",
                  [](const Tillfalligmapp& m, std::string&) {
                      std::filesystem::create_symlink("b.csv", m / "a.csv");
                      std::filesystem::create_symlink("a.csv", m / "b.csv");
                      return m / "a.csv";
                  },
                  "för många symboliska länkar i sökvägen"},
        Oskrivbar{"Skrivskyddad", [](const Tillfalligmapp& m, std::string&) { return fil(m, "ut.csv", 0444); },
                  "filen är skrivskyddad"},
        Oskrivbar{"AnnansFil",
                  [](const Tillfalligmapp& m, std::string& hoppa) -> std::optional<std::string> {
                      if (::geteuid() == 0) {
                          hoppa = "root may write a file that others may not";
                          return std::nullopt;
                      }
                      return fil(m, "ut.csv", 0644 & ~S_IWUSR) ;
                  },
                  "behörighet saknas"},
        Oskrivbar{"HardLank",
                  [](const Tillfalligmapp& m, std::string&) {
                      fil(m, "ut.csv", 0644);
                      std::filesystem::create_hard_link(m / "ut.csv", m / "samma.csv");
                      return m / "ut.csv";
                  },
                  "filen har 2 hårda länkar, och en ny fil i dess ställe skulle skilja den från de andra namnen"},
        Oskrivbar{"AnnansLankIDeladMapp",
                  [](const Tillfalligmapp& m, std::string& hoppa) -> std::optional<std::string> {
                      // A folder like /tmp, and a link in it that another user made.
                      std::filesystem::create_directory(m / "delad");
                      ::chmod((m / "delad").c_str(), 01777);
                      fil(m, "ut.csv", 0666);
                      std::filesystem::create_symlink(m / "ut.csv", m / "delad/ut.csv");
                      if (::lchown((m / "delad/ut.csv").c_str(), 65534, 65534) != 0) {
                          hoppa = "giving a link to another user needs CAP_CHOWN: " + std::string(std::strerror(errno));
                          return std::nullopt;
                      }
                      return m / "delad/ut.csv";
                  },
                  "den symboliska länken ligger i en delad mapp och tillhör en annan användare"},
        Oskrivbar{"ForLangtNamn",
                  [](const Tillfalligmapp& m, std::string&) { return m / (Langt_Namn + "xxxxxx"); },
                  "filnamnet är för långt (högst 255 byte)"}),
    [](const testing::TestParamInfo<Oskrivbar>& i) { return std::string(i.param.namn); });

// A link is followed to its file, which is replaced in its own folder with its permissions;
// the link itself stays as it was.
TEST_F(Program, LankenFoljsOchBehalls)
{
    Skriv(mapp / "lista.csv", "Beteckning;Kabeltyp\nK1;Flerledare\n");
    std::filesystem::create_directory(mapp / "data");
    fil(mapp, "data/ut.csv", 0640);
    std::filesystem::create_symlink("data/ut.csv", mapp / "ut.csv");
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv", "--ut", mapp / "ut.csv"});
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_TRUE(std::filesystem::is_symlink(mapp / "ut.csv"));
    EXPECT_EQ(std::filesystem::read_symlink(mapp / "ut.csv"), "data/ut.csv");
    EXPECT_EQ(Las(mapp / "data/ut.csv").substr(0, 20), "Beteckning;Kabeltyp;");
    struct stat st {};
    ASSERT_EQ(::stat((mapp / "data/ut.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"lista.csv", "data", "data/ut.csv", "ut.csv"}));
}

// A name near the longest allowed still has room for the file made before it takes the name.
TEST_F(Program, LangtFilnamnGarAttSkriva)
{
    Skriv(mapp / "lista.csv", "Beteckning\nK1\n");
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv", "--ut", mapp / Langt_Namn});
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"lista.csv", Langt_Namn}));
}

TEST_F(Program, HjalpGerAnvandningOchStatus0)
{
    for (const char* flagga : {"--help", "-h"}) {
        const Korning k = kor(fangst, {flagga});
        EXPECT_EQ(k.status, 0) << flagga;
        EXPECT_EQ(k.ut.rfind("Användning:\n", 0), 0u) << k.ut;
        EXPECT_NE(k.ut.find("dimensionering --lista LISTA.csv [--ut UT.csv]"), std::string::npos);
        EXPECT_EQ(k.fel, "");
    }
    // Without a README at hand the help is the list of columns.
    const std::string hjalp = kor(fangst, {"--help"}).ut;
    const Kolumner kolumner;
    for (const Kolumn& k : kolumner.alla())
        EXPECT_NE(hjalp.find(" " + k.rubrik + (&k == &kolumner.alla().back() ? "." : ",")), std::string::npos)
            << k.rubrik;
}

// A list from a pipe is read twice as a file is, through a copy: the same output, and for a
// list whose last line is no UTF-8 nor Windows-1252, nothing written at all.
TEST_F(Program, ListaFranEnRorledning)
{
    const std::string lista = Las(Exempel);
    for (const bool trasig : {false, true}) {
        const std::string text = trasig ? lista + "K9;Enledare pl\x9Dn\n" : lista;
        const std::string fifo = mapp / "lista.fifo";
        ::unlink(fifo.c_str());
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const pid_t pid = starta(fangst, {"--lista", fifo});
        {
            std::ofstream in(fifo, std::ios::binary);
            in << text;
        }
        const Korning k = vanta(fangst, pid);
        if (!trasig) {
            EXPECT_EQ(k.status, 0) << k.fel;
            EXPECT_EQ(k.ut, kor(fangst, {"--lista", Exempel}).ut);
        } else {
            EXPECT_EQ(k.status, 2);
            EXPECT_EQ(k.ut, "");
            EXPECT_EQ(k.fel, "Kan inte läsa ”" + fifo +
                                 "” som kabellista: Rad 5 är inte UTF-8; spara listan som CSV "
                                 "med teckenkodningen UTF-8.\n");
        }
    }
}

// A standard out that takes nothing, as a full disk: the failed write is a failed run.
TEST_F(Program, StandardUtSomInteTarEmotGerStatus2)
{
    const Korning hjalp = kor(fangst, {"--help"}, "/dev/full");
    EXPECT_EQ(hjalp.status, 2);
    EXPECT_EQ(hjalp.fel, "Kan inte skriva hjälptexten till standard ut.\n");
    const Korning lista = kor(fangst, {"--lista", Exempel}, "/dev/full");
    EXPECT_EQ(lista.status, 2);
    EXPECT_EQ(lista.fel, "Kan inte skriva resultatet till standard ut.\n");
}

// The version as the build names it, and no window: the test runs without a display.
TEST_F(Program, VersionGerVersionenOchStatus0)
{
    const Korning k = kor(fangst, {"--version"});
    EXPECT_EQ(k.status, 0);
    EXPECT_EQ(k.ut, std::string("dimensionering ") + DIM_VERSION + "\n");
    EXPECT_EQ(k.fel, "");
    EXPECT_NE(kor(fangst, {"--help"}).ut.find("--version"), std::string::npos);
}

struct Felaktig {
    const char* namn;
    std::vector<std::string> arg;
    const char* fel;
};

void PrintTo(const Felaktig& f, std::ostream* os) { *os << f.namn; }

class ProgramKommandorad : public Program, public testing::WithParamInterface<Felaktig> {};

TEST_P(ProgramKommandorad, FelaktigKommandoradGerStatus2)
{
    const Korning k = kor(fangst, GetParam().arg);
    EXPECT_EQ(k.status, 2);
    EXPECT_EQ(k.fel, std::string(GetParam().fel) + " Skriv ”dimensionering --help” för hjälp.\n");
    EXPECT_EQ(k.ut, "");
}

INSTANTIATE_TEST_SUITE_P(
    Fall, ProgramKommandorad,
    testing::Values(Felaktig{"UtUtanLista", {"--ut", "ut.csv"}, "--ut gäller bara tillsammans med --lista."},
                    Felaktig{"ListaUtanFil", {"--lista"}, "--lista behöver ett filnamn."},
                    Felaktig{"TomtFilnamn", {"--lista="}, "--lista behöver ett filnamn."},
                    Felaktig{"TvaListor", {"--lista", "a.csv", "--lista", "b.csv"}, "--lista står två gånger."},
                    Felaktig{"OkantArgument", {"--lista", "a.csv", "b.csv"}, "Okänt argument ”b.csv”."}),
    [](const testing::TestParamInfo<Felaktig>& i) { return std::string(i.param.namn); });

// A list a Swedish spreadsheet saved in Windows-1252 is sized as its UTF-8 with a byte order
// mark would be, said once on standard error; the output is UTF-8 with the mark.
TEST_F(Program, Windows1252LasesOchSagsEnGang)
{
    const std::string utf8 = Las(Exempel);
    std::string w1252;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC3) {  // the list's å, ä, ö, Ä, Ö; its ² is C2 B2
            w1252 += static_cast<char>(0xC0 | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else if (c == 0xC2) {
            w1252 += utf8[++i];
        } else {
            ASSERT_LT(c, 0x80) << "a character the conversion above does not know";
            w1252 += utf8[i];
        }
    }
    ASSERT_NE(w1252, utf8);
    Skriv(mapp / "utf8.csv", "\xEF\xBB\xBF" + utf8);
    Skriv(mapp / "w1252.csv", w1252);
    const Korning forvantat = kor(fangst, {"--lista", mapp / "utf8.csv"});
    ASSERT_EQ(forvantat.status, 0) << forvantat.fel;
    const Korning k = kor(fangst, {"--lista", mapp / "w1252.csv"});
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_EQ(k.fel, "Filen lästes som Windows-1252 och sparas som UTF-8.\n");
    EXPECT_EQ(k.ut, forvantat.ut);
    const Korning tillFil = kor(fangst, {"--lista", mapp / "w1252.csv", "--ut", mapp / "ut.csv"});
    EXPECT_EQ(tillFil.fel, k.fel);
    EXPECT_EQ(Las(mapp / "ut.csv"), forvantat.ut);
    // From a pipe, read once to decide and again to size, through its copy.
    const std::string fifo = mapp / "lista.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t pid = starta(fangst, {"--lista", fifo});
    {
        std::ofstream in(fifo, std::ios::binary);
        in << w1252;
    }
    const Korning ror = vanta(fangst, pid);
    EXPECT_EQ(ror.status, 0) << ror.fel;
    EXPECT_EQ(ror.ut, forvantat.ut);
}

TEST_F(Program, Utf16VagrasMedStatus2)
{
    Skriv(mapp / "unicode.csv", std::string("\xFF\xFE"
                                            "B\0e\0t\0\r\0\n\0",
                                            12));
    const Korning k = kor(fangst, {"--lista", mapp / "unicode.csv"});
    EXPECT_EQ(k.status, 2);
    EXPECT_EQ(k.ut, "");
    EXPECT_EQ(k.fel, "Kan inte läsa ”" + (mapp / "unicode.csv") +
                         "” som kabellista: Listan är sparad som UTF-16 (Unicode-text), som inte kan läsas. Spara den "
                         "som ”CSV UTF-8” eller som CSV (semikolonavgränsad) med teckenkodningen UTF-8 och öppna den "
                         "igen.\n");
}

// A file of one or two bytes that ends inside a character is no list, as a longer one is not.
TEST_F(Program, KortFilSomSlutarMittITeckenGerStatus2)
{
    for (const char* text : {"\xE5", "a\xE5", "\xC3"}) {
        Skriv(mapp / "kort.csv", text);
        const Korning k = kor(fangst, {"--lista", mapp / "kort.csv"});
        EXPECT_EQ(k.status, 2) << text;
        EXPECT_EQ(k.ut, "") << text;
        EXPECT_NE(k.fel.find("Rad 1 är inte UTF-8"), std::string::npos) << k.fel;
    }
}

}  // namespace
}  // namespace dim::test

#endif
