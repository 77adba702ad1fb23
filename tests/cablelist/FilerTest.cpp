// The output replaces its target only once it is complete; a write that fails leaves the
// folder as it was.
#include "cablelist/Filer.h"
#include "cablelist/Utfil.h"
#include "tests/cablelist/Tillfalligmapp.h"

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dim::test {
namespace {

TEST(Skriv_Fil, NyFilFarAnvandarensRattigheter)
{
    Tillfalligmapp mapp;
    const mode_t gammal = ::umask(022);
    std::string fel;
    const bool klar = Skriv_Fil(mapp / "ut.csv", "a;b\r\n", fel);
    ::umask(gammal);
    ASSERT_TRUE(klar) << fel;
    EXPECT_EQ(Las(mapp / "ut.csv"), "a;b\r\n");
    struct stat st {};
    ASSERT_EQ(::stat((mapp / "ut.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "not the private permissions of a temporary file";
    EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"ut.csv"}));
}

TEST(Skriv_Fil, ErsatterBefintligFilUtanAttLamnaNagotKvar)
{
    Tillfalligmapp mapp;
    Skriv(mapp / "ut.csv", "en mycket längre gammal lista som inte får synas kvar i slutet\n");
    ASSERT_EQ(::chmod((mapp / "ut.csv").c_str(), 0640), 0);
    std::string fel;
    ASSERT_TRUE(Skriv_Fil(mapp / "ut.csv", "ny\n", fel)) << fel;
    EXPECT_EQ(Las(mapp / "ut.csv"), "ny\n");
    EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"ut.csv"}));
    struct stat st {};
    ASSERT_EQ(::stat((mapp / "ut.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced list keeps its permissions";
}

struct Skrivfel {
    const char* namn;
    std::function<std::string(const Tillfalligmapp&)> mal;  // prepares the folder, gives the target
    const char* orsak;
};

void PrintTo(const Skrivfel& s, std::ostream* os) { *os << s.namn; }

class Skriv_Fil_Fel : public testing::TestWithParam<Skrivfel> {};

TEST_P(Skriv_Fil_Fel, LamnarMappenSomDenVar)
{
    Tillfalligmapp mapp;
    Skriv(mapp / "lista.csv", "Beteckning\n");
    const std::string mal = GetParam().mal(mapp);
    const std::set<std::string> fore = mapp.innehall();
    std::string fel;
    EXPECT_FALSE(Skriv_Fil(mal, "a;b\n", fel));
    EXPECT_EQ(fel, "Kan inte skriva ”" + mal + "”: " + GetParam().orsak + ".");
    EXPECT_EQ(mapp.innehall(), fore);
}

// The target that is a folder fails only at the rename, after the temporary file was
// written: the case that shows the clean-up.
INSTANTIATE_TEST_SUITE_P(
    Fall, Skriv_Fil_Fel,
    testing::Values(Skrivfel{"MappenFinnsInte", [](const Tillfalligmapp& m) { return m / "saknas/ut.csv"; },
                             "mappen finns inte"},
                    Skrivfel{"MaletArEnMapp",
                             [](const Tillfalligmapp& m) {
                                 std::filesystem::create_directory(m / "ut.csv");
                                 Skriv(m / "ut.csv/kvar.txt", "x");
                                 return m / "ut.csv";
                             },
                             "det är en mapp"},
                    Skrivfel{"SokvagenGarGenomEnFil", [](const Tillfalligmapp& m) { return m / "lista.csv/ut.csv"; },
                             "en del av sökvägen är ingen mapp"}),
    [](const testing::TestParamInfo<Skrivfel>& i) { return std::string(i.param.namn); });

TEST(Skriv_Fil, SkrivskyddadMapp)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    Tillfalligmapp mapp;
    std::filesystem::permissions(mapp.sokvag(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string fel;
    EXPECT_FALSE(Skriv_Fil(mapp / "ut.csv", "a\n", fel));
    EXPECT_EQ(fel, "Kan inte skriva ”" + (mapp / "ut.csv") + "”: du får inte skriva i mappen ”" +
                       mapp.sokvag().string() + "”.");
    EXPECT_TRUE(mapp.innehall().empty());
}

// A file the user may write, in a folder the user may not: the save makes its new file in
// the folder, so the message names the folder. Root writes anywhere, so as root the save
// runs in a child as the user nobody.
TEST(Skriv_Fil, SkrivbarFilIMappSomInteFarSkrivasNamnerMappen)
{
    Tillfalligmapp mapp;
    const std::string las = mapp / "las";
    ASSERT_EQ(::mkdir(las.c_str(), 0755), 0);
    const std::string fil = las + "/ut.csv";
    Skriv(fil, "gammal\n");
    ASSERT_EQ(::chmod(fil.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(mapp.sokvag().c_str(), 0755), 0);
    const bool root = ::geteuid() == 0;
    if (!root) {
        ASSERT_EQ(::chmod(las.c_str(), 0555), 0);
    }
    std::string fel;
    if (root) {
        int ror[2];
        ASSERT_EQ(::pipe(ror), 0);
        const pid_t barn = ::fork();
        ASSERT_GE(barn, 0);
        if (barn == 0) {
            ::close(ror[0]);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            std::string f;
            const bool klar = Skriv_Fil(fil, "ny\n", f);
            const ssize_t skrivet = ::write(ror[1], f.data(), f.size());
            ::_exit(klar ? 1 : skrivet == static_cast<ssize_t>(f.size()) ? 0 : 2);
        }
        ::close(ror[1]);
        char buf[4096];
        for (ssize_t n; (n = ::read(ror[0], buf, sizeof buf)) > 0;) fel.append(buf, static_cast<std::size_t>(n));
        ::close(ror[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(barn, &status, 0), barn);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 3) << "no user nobody to run as";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the save went through: " << fel;
    } else {
        EXPECT_FALSE(Skriv_Fil(fil, "ny\n", fel));
    }
    EXPECT_EQ(fel, "Kan inte skriva ”" + fil + "”: du får inte skriva i mappen ”" + las +
                       "”, där filen sparas som en ny fil i dess ställe.");
    EXPECT_EQ(Las(fil), "gammal\n");
}

// Until the text is complete the target is untouched and, where the system makes the file
// unnamed, nothing new shows in the folder either.
TEST(Utfil, IngetSynsForeSlutet)
{
    Tillfalligmapp mapp;
    Skriv(mapp / "ut.csv", "gammal\n");
    const std::map<std::string, std::string> fore = mapp.tillstand();
    const int prov = ::open(mapp.sokvag().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (prov < 0) GTEST_SKIP() << "the file system makes no unnamed files: " << std::strerror(errno);
    ::close(prov);
    {
        Utfil fil;
        std::string fel;
        ASSERT_TRUE(fil.oppna(mapp / "ut.csv", fel)) << fel;
        fil.skriv(std::string(200000, 'x'));
        EXPECT_EQ(mapp.tillstand(), fore);
    }
    EXPECT_EQ(mapp.tillstand(), fore) << "a file never finished leaves nothing";
}

// Where no unnamed file can be made: a short hidden name beside the target while it is
// written, gone when the file takes the target's place or is given up.
TEST(Utfil, NamnadFilBredvidMaletTillsDenArKlar)
{
    Tillfalligmapp mapp;
    Skriv(mapp / "ut.csv", "gammal\n");
    for (const bool klar : {true, false}) {
        {
            Utfil fil(Utfil::Slag::Namnad);
            std::string fel;
            ASSERT_TRUE(fil.oppna(mapp / "ut.csv", fel)) << fel;
            fil.skriv("ny\n");
            const std::set<std::string> under = mapp.innehall();
            ASSERT_EQ(under.size(), 2u);
            const std::string namn = *under.begin();
            EXPECT_EQ(namn.size(), 10u) << namn;
            EXPECT_EQ(namn.rfind(".dim", 0), 0u) << namn;
            if (klar) {
                ASSERT_TRUE(fil.slutfor(fel)) << fel;
            }
        }
        EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"ut.csv"}));
        EXPECT_EQ(Las(mapp / "ut.csv"), "ny\n");
    }
}

// What another program puts in the target's place while the list is written is not
// replaced unseen.
TEST(Utfil, MaletSomAndrasUnderTidenErsattsInte)
{
    for (const bool fanns : {false, true}) {
        Tillfalligmapp mapp;
        if (fanns) Skriv(mapp / "ut.csv", "gammal\n");
        Utfil fil;
        std::string fel;
        ASSERT_TRUE(fil.oppna(mapp / "ut.csv", fel)) << fel;
        fil.skriv("ny\n");
        ::unlink((mapp / "ut.csv").c_str());
        Skriv(mapp / "ut.csv", "någon annans\n");
        EXPECT_FALSE(fil.slutfor(fel)) << fanns;
        EXPECT_EQ(fel, "Kan inte skriva ”" + (mapp / "ut.csv") + "”: filen ändrades av någon annan medan den skrevs.");
        EXPECT_EQ(Las(mapp / "ut.csv"), "någon annans\n");
        EXPECT_EQ(mapp.innehall(), (std::set<std::string>{"ut.csv"}));
    }
}

// Root replacing a user's list gives the new file back to the user.
TEST(Skriv_Fil, BehallerAgaren)
{
    Tillfalligmapp mapp;
    Skriv(mapp / "ut.csv", "gammal\n");
    if (::chown((mapp / "ut.csv").c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "giving a file to another user needs CAP_CHOWN: " << std::strerror(errno);
    std::string fel;
    ASSERT_TRUE(Skriv_Fil(mapp / "ut.csv", "ny\n", fel)) << fel;
    struct stat st {};
    ASSERT_EQ(::stat((mapp / "ut.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(Las(mapp / "ut.csv"), "ny\n");
}

TEST(Las_Fil, LaserHelaFilenOrordad)
{
    Tillfalligmapp mapp;
    const std::string text = std::string(
                                 "\xEF\xBB\xBF"
                                 "a;b\r\n\0;c\r",
                                 11) +
                             std::string(200000, 'x');
    Skriv(mapp / "lista.csv", text);
    std::string fel;
    const std::optional<std::string> last = Las_Fil(mapp / "lista.csv", fel);
    ASSERT_TRUE(last) << fel;
    EXPECT_EQ(*last, text);
}

TEST(Las_Fil, SaknadFilOchMapp)
{
    Tillfalligmapp mapp;
    std::string fel;
    EXPECT_FALSE(Las_Fil(mapp / "saknas.csv", fel));
    EXPECT_EQ(fel, "Kan inte läsa ”" + (mapp / "saknas.csv") + "”: filen finns inte.");
    EXPECT_FALSE(Las_Fil(mapp.sokvag().string(), fel));
    EXPECT_EQ(fel, "Kan inte läsa ”" + mapp.sokvag().string() + "”: det är en mapp.");
}

}  // namespace
}  // namespace dim::test
