// The program itself in its cable-list mode: exit statuses, messages, and that it needs no
// display. It runs with no display to reach and the toolkit told to use one, so a window
// or toolkit started by mistake fails the run.
#ifdef DIM_PROGRAM

#include "lista/Kolumner.h"
#include "tests/lista/Tillfalligmapp.h"

#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace dim::test {
namespace {

// The status stays -1 when the program could not be started or was ended by a signal. An exit
// status read by WEXITSTATUS is 0 to 255, so -1 never equals one that a test expects.
struct Korning {
    int status = -1;
    std::string ut, fel;
};

// Takes over the environment of the test run except for the display variables. The old
// QT_QPA_PLATFORM has to go before the new one is added, or the program would get two entries with
// the same name.
std::vector<std::string> miljo_Utan_Skarm()
{
    const auto skarm = [](const std::string& v) {
        // The equals sign belongs to the name, so that a longer variable name with the same
        // beginning is kept. Searching backwards from position 0 can match only at the start,
        // which makes rfind a test for a prefix.
        for (const char* namn : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="})
            if (v.rfind(namn, 0) == 0) return true;
        return false;
    };
    std::vector<std::string> ut;
    for (char** e = environ; *e; ++e)
        if (!skarm(*e)) ut.emplace_back(*e);
    ut.push_back("QT_QPA_PLATFORM=xcb");
    return ut;
}

// The pointers lead into the strings of s, so s must outlive them and must not change while they
// are in use. The null pointer at the end is how the started program's argument and environment
// lists are ended.
std::vector<char*> pekare(std::vector<std::string>& s)
{
    std::vector<char*> ut;
    for (std::string& t : s) ut.push_back(t.data());
    ut.push_back(nullptr);
    return ut;
}

// Runs the program to its end and returns its status and what it printed. Calls may share one
// fangst, since both files are emptied at each start, but the runs must then follow one another.
Korning kor(const Tillfalligmapp& fangst, std::vector<std::string> arg)
{
    arg.insert(arg.begin(), DIM_PROGRAM);
    // Kept in a variable of its own because envp points into it until the program has been
    // started.
    std::vector<std::string> miljo = miljo_Utan_Skarm();
    std::vector<char*> argv = pekare(arg), envp = pekare(miljo);
    const std::string utfil = fangst / "stdout", felfil = fangst / "stderr";

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The output goes to files and not to pipes, so the test can wait first and read afterwards; a
    // program that filled a pipe nobody reads would never end.
    posix_spawn_file_actions_addopen(&fa, 1, utfil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, felfil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, DIM_PROGRAM, &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    Korning k;
    if (r != 0) {
        // posix_spawn returns the error number instead of setting errno, so r is what strerror is
        // given.
        ADD_FAILURE() << "cannot start " << DIM_PROGRAM << ": " << std::strerror(r);
        return k;
    }
    int st = 0;
    waitpid(pid, &st, 0);
    // Only a normal exit has an exit status. A crash is reported here as a failure of its own,
    // whatever status the test expects.
    if (WIFEXITED(st))
        k.status = WEXITSTATUS(st);
    else
        ADD_FAILURE() << "the program ended by a signal " << (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
    // Read after waitpid, when the program has ended and can write no more.
    k.ut = Las(utfil);
    k.fel = Las(felfil);
    return k;
}

const std::string Exempel = std::string(DIM_KALLKATALOG) + "/examples/kabellista.csv";

class Program : public testing::Test {
protected:
    // Kept apart from mapp, so that the captured stdout and stderr do not turn up when a test
    // compares everything in the user's folder.
    Tillfalligmapp fangst;  // what the program prints
    Tillfalligmapp mapp;    // the user's folder
};

TEST_F(Program, ExempelfilenDimensionerasUtanSkarm)
{
    const Korning k = kor(fangst, {"--lista", Exempel});
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_EQ(k.fel, "");
    // The header is compared up to the first line break and the rows from the character after it,
    // so a failure shows which of the two differs.
    EXPECT_EQ(k.ut.substr(0, k.ut.find('\n')),
              "Beteckning;Sida;Area eller inställning;Skydd;Kabeltyp;Material;Isolering;Parallella;Förläggning;"
              "Anhopning mark;Avstånd mark;Strömvärde;Förläggningssätt;Reduktionsfaktor;Resultat;"
              "Skyddets inställning;Fel");
    // The rows equal what the window shows for them, as the comparison with the window checks.
    EXPECT_EQ(k.ut.substr(k.ut.find('\n') + 1),
              "Matning UC1;ström;95;;Enledare triangel;Al/Al;PEX/EPR;2;DirLuft14;;;245;F;0,970;490 A;200 A/kabel;\n"
              "Gruppcentral A;area;63;Gemensam säkring;;;;;Mark1;3;0,125 m avstånd;81;D2;1,142;16 mm²;"
              "Max säkr =  63 A;\n"
              "Belysning gård;ström;25;;Hängspiral ALUS;;;;;;;95;F;1,000;95 A;Max säkr =  80 A;\n");
}

TEST_F(Program, UtfilenFarSammaListaSomStandardUt)
{
    const Korning tillUt = kor(fangst, {"--lista", Exempel});
    // Also covers the other way to give the file, --lista=FILE in one argument.
    const Korning tillFil = kor(fangst, {"--lista=" + Exempel, "--ut", mapp / "ut.csv"});
    EXPECT_EQ(tillFil.status, 0) << tillFil.fel;
    EXPECT_EQ(tillFil.ut, "");
    EXPECT_EQ(Las(mapp / "ut.csv"), tillUt.ut);
    // Nothing but the output may be left, so a temporary file that remained after a successful run
    // would fail here.
    EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"ut.csv"}));
}

// The rows must be read in full before the file is replaced; emptying it first would lose the
// list. The result has the two given columns followed by the result columns, and keeps the LF line
// endings.
TEST_F(Program, SammaFilInOchUt)
{
    Skriv(mapp / "lista.csv", "Beteckning;Kabeltyp\nK1;Flerledare\n");
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv", "--ut", mapp / "lista.csv"});
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_EQ(Las(mapp / "lista.csv"),
              "Beteckning;Kabeltyp;Strömvärde;Förläggningssätt;Reduktionsfaktor;Resultat;Skyddets inställning;Fel\n"
              "K1;Flerledare;101;E;1,000;101 A;Max säkr =  80 A;\n");
}

TEST_F(Program, RadMedFelGerStatus1OchListanSkrivs)
{
    Skriv(mapp / "lista.csv", "Beteckning;Kabeltyp\r\nK1;Flerledare\r\nK2;Trefas\r\nK3;\r\n");
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv", "--ut", mapp / "ut.csv"});
    EXPECT_EQ(k.status, 1);
    // K3 has an empty cable type, which is no fault: it is dimensioned like any other row, so only
    // K2 counts among the three.
    EXPECT_EQ(k.fel, "1 av 3 rader har fel och dimensionerades inte; se kolumnen ”Fel”.\n");
    const std::string ut = Las(mapp / "ut.csv");
    EXPECT_NE(ut.find("\r\nK1;Flerledare;101;E;"), std::string::npos) << ut;
    // The refused row keeps its own two fields. The five result fields after them are empty, and
    // the reason stands in the last column, Fel.
    EXPECT_NE(ut.find("\r\nK2;Trefas;;;;;;Kabeltyp: okänt värde ”Trefas” (giltiga: ”Flerledare”, "), std::string::npos)
        << ut;
    EXPECT_NE(ut.find("\r\nK3;;101;E;"), std::string::npos) << ut;
}

// An existing output stays as it was, and no temporary file is left beside it.
TEST_F(Program, SaknadListaGerStatus2OchRorInteUtfilen)
{
    Skriv(mapp / "ut.csv", "förra veckans lista\n");
    const Korning k = kor(fangst, {"--lista", mapp / "saknas.csv", "--ut", mapp / "ut.csv"});
    // Status 2 means that no list was written at all, whereas status 1 comes with a complete list
    // in which the faulty rows are marked.
    EXPECT_EQ(k.status, 2);
    EXPECT_EQ(k.fel, "Kan inte läsa ”" + (mapp / "saknas.csv") + "”: filen finns inte.\n");
    EXPECT_EQ(k.ut, "");
    EXPECT_EQ(Las(mapp / "ut.csv"), "förra veckans lista\n");
    EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"ut.csv"}));
}

TEST_F(Program, ListaIFelTeckenkodningGerStatus2)
{
    Skriv(mapp / "lista.csv", "Beteckning;Kabeltyp\nK1;Flerledare\nK2;Enledare pl\xE5n\n");
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv"});
    EXPECT_EQ(k.status, 2);
    EXPECT_EQ(k.fel, "Kan inte läsa ”" + (mapp / "lista.csv") +
                         "” som kabellista: Rad 3 är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8.\n");
    EXPECT_EQ(k.ut, "") << "nothing is written, not even the rows before the fault";
}

struct Oskrivbar {
    const char* namn;
    const char* mal;  // below the user's folder
    const char* orsak;
};

void PrintTo(const Oskrivbar& o, std::ostream* os) { *os << o.namn; }

// The parameter comes through WithParamInterface because Program already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class ProgramOskrivbar : public Program, public testing::WithParamInterface<Oskrivbar> {};

TEST_P(ProgramOskrivbar, GerStatus2OchLamnarIngentingKvar)
{
    Skriv(mapp / "lista.csv", "Beteckning\nK1\n");
    // Every case gets this folder, though only MaletArEnMapp writes to its name. The names are
    // noted after both entries exist, so the comparison at the end shows anything that the failed
    // run added or removed.
    std::filesystem::create_directory(mapp / "ut.csv");
    const std::set<std::string> fore = mapp.innehall();
    const std::string mal = mapp / GetParam().mal;
    const Korning k = kor(fangst, {"--lista", mapp / "lista.csv", "--ut", mal});
    EXPECT_EQ(k.status, 2);
    EXPECT_EQ(k.fel, "Kan inte skriva ”" + mal + "”: " + GetParam().orsak + ".\n");
    EXPECT_EQ(k.ut, "");
    EXPECT_EQ(mapp.innehall(), fore);
}

// The last case uses the input list itself as if it were a folder on the way to the output.
INSTANTIATE_TEST_SUITE_P(Fall, ProgramOskrivbar,
                         testing::Values(Oskrivbar{"MappenFinnsInte", "saknas/ut.csv", "mappen finns inte"},
                                         Oskrivbar{"MaletArEnMapp", "ut.csv", "det är en mapp"},
                                         Oskrivbar{"MappenArEnFil", "lista.csv/ut.csv",
                                                   "en del av sökvägen är ingen mapp"}),
                         [](const testing::TestParamInfo<Oskrivbar>& i) { return std::string(i.param.namn); });

TEST_F(Program, HjalpGerAnvandningOchStatus0)
{
    for (const char* flagga : {"--help", "-h"}) {
        const Korning k = kor(fangst, {flagga});
        EXPECT_EQ(k.status, 0) << flagga;
        // Position 0 as the limit means that the help must begin with this word, not just contain
        // it.
        EXPECT_EQ(k.ut.rfind("Användning:\n", 0), 0u) << k.ut;
        EXPECT_NE(k.ut.find("dimensionering --lista LISTA.csv [--ut UT.csv]"), std::string::npos);
        EXPECT_EQ(k.fel, "");
    }
    // Without a README at hand the help is the list of columns.
    const std::string hjalp = kor(fangst, {"--help"}).ut;
    const Kolumner kolumner;
    // The headings are listed with a comma after each and a full stop after the last, which is
    // recognised by its address. Matching the sign as well means that a heading such as Skydd is
    // not found merely as the beginning of a longer one.
    for (const Kolumn& k : kolumner.alla())
        EXPECT_NE(hjalp.find(" " + k.rubrik + (&k == &kolumner.alla().back() ? "." : ",")), std::string::npos)
            << k.rubrik;
}

// arg leaves out the program's name, which kor puts first. fel is only the first sentence of the
// message; the test adds the hint about --help that ends each of them.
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

// No test creates a.csv or b.csv. The expected messages still concern the arguments, so the
// command line has to be judged before a list is looked for.
INSTANTIATE_TEST_SUITE_P(
    Fall, ProgramKommandorad,
    testing::Values(Felaktig{"UtUtanLista", {"--ut", "ut.csv"}, "--ut gäller bara tillsammans med --lista."},
                    Felaktig{"ListaUtanFil", {"--lista"}, "--lista behöver ett filnamn."},
                    Felaktig{"TomtFilnamn", {"--lista="}, "--lista behöver ett filnamn."},
                    Felaktig{"TvaListor", {"--lista", "a.csv", "--lista", "b.csv"}, "--lista står två gånger."},
                    Felaktig{"OkantArgument", {"--lista", "a.csv", "b.csv"}, "Okänt argument ”b.csv”."}),
    [](const testing::TestParamInfo<Felaktig>& i) { return std::string(i.param.namn); });

}  // namespace
}  // namespace dim::test

#endif
