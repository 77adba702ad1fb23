// A run stopped by a signal leaves neither a half-written list nor a changed target.
#include "cablelist/Avbrott.h"
#include "cablelist/Utfil.h"
#include "tests/cablelist/Programkorning.h"
#include "tests/cablelist/Tillfalligmapp.h"

#include <csignal>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dim::test {
namespace {

// Sends each signal to a process caught in the middle of writing, then checks its exit status and
// the folder it leaves behind. The first test forks and lets the child raise the signal itself at
// a known point. The second, built only with DIM_PROGRAM, starts the program and watches its open
// descriptors to choose the moment.
constexpr int Signaler[] = {SIGTERM, SIGINT, SIGHUP};

// The named file that a system without unnamed files makes is what the handler removes.
TEST(Avbrott, TarBortDenHalvaFilenOchSlutarMed128PlusSignalen)
{
    for (const int sig : Signaler) {
        Tillfalligmapp mapp;
        Skriv(mapp / "ut.csv", "gammal\n");
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves only through _exit, so neither the folder object it shares with the
        // parent nor the test framework is torn down twice.
        if (pid == 0) {
            Stada_Vid_Avbrott();
            Utfil fil(Utfil::Slag::Namnad);
            std::string fel;
            if (!fil.oppna(mapp / "ut.csv", fel)) ::_exit(1);
            fil.skriv(std::string(200000, 'x'));
            // ut.csv and the half-written file make two; with fewer, the handler would have
            // nothing to remove and the test would prove nothing.
            if (mapp.innehall().size() != 2) ::_exit(2);
            ::raise(sig);
            ::_exit(0);
        }
        int st = 0;
        ASSERT_EQ(::waitpid(pid, &st, 0), pid);
        ASSERT_TRUE(WIFEXITED(st)) << sig;
        // SIGTERM is 15, so 143 is expected; the child's own codes 0, 1 and 2 cannot be mistaken
        // for it.
        EXPECT_EQ(WEXITSTATUS(st), 128 + sig);
        EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"ut.csv"})) << sig;
    }
}

#ifdef DIM_PROGRAM

// The descriptor of the output, once the program has begun to write rows into it.
bool skriverI(pid_t pid, const Tillfalligmapp& mapp)
{
    const std::string fd = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(fd, ec)) {
        const std::string mal = std::filesystem::read_symlink(e.path(), ec).string();
        struct stat st {};
        // The output may have no name, so it is known by its folder and by not being the input
        // list; stat through the descriptor's link still reaches it.
        if (mal.rfind(mapp.sokvag().string() + "/", 0) == 0 && mal.find("lista.csv") == std::string::npos &&
            ::stat(e.path().c_str(), &st) == 0 && st.st_size > 0)
            return true;
    }
    return false;
}

TEST(Avbrott, SignalMittISkrivningenLamnarIngentingKvar)
{
    std::string lista = "Beteckning;Kabeltyp;Förläggning\n";
    for (int i = 0; i < 20000; ++i) lista += "K" + std::to_string(i) + ";Enledare plan;RorLuft3+Mark1\n";
    for (const int sig : Signaler) {
        Tillfalligmapp fangst, mapp;
        Skriv(mapp / "lista.csv", lista);
        Skriv(mapp / "ut.csv", "förra veckans lista\n");
        const std::map<std::string, std::string> fore = mapp.tillstand();
        const pid_t pid = starta(fangst, {"--lista", mapp / "lista.csv", "--ut", mapp / "ut.csv"});
        ASSERT_GT(pid, 0);
        bool mittI = false;
        // At most 20000 waits of 500 µs, about ten seconds, and the loop ends as soon as rows are
        // seen.
        for (int forsok = 0; forsok < 20000 && !(mittI = skriverI(pid, mapp)); ++forsok) ::usleep(500);
        EXPECT_TRUE(mittI) << "the program never began to write";
        ::kill(pid, sig);
        const Korning k = vanta(fangst, pid);
        EXPECT_EQ(k.status, 128 + sig);
        EXPECT_EQ(mapp.tillstand(), fore) << sig;
    }
}

#endif

}  // namespace
}  // namespace dim::test
