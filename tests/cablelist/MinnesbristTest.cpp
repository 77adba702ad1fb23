// A run that the system refuses memory, at any allocation, ends with status 2 and a Swedish
// message and leaves the target as it was. The test program's operator new can be told to
// fail once, after a given number of allocations.
#include "cablelist/Kommandorad.h"
#include "tests/cablelist/Tillfalligmapp.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>

namespace {

std::atomic<long> kvarTillFel{-1};

}  // namespace

void* operator new(std::size_t n)
{
    if (kvarTillFel.load(std::memory_order_relaxed) >= 0 && kvarTillFel.fetch_sub(1) == 0) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace dim::test {
namespace {

TEST(Minnesbrist, VarJeAllokeringGerStatus2OchLamnarMaletOrort)
{
    Tillfalligmapp mapp;
    Skriv(mapp / "lista.csv",
          "Beteckning;Sida;Area eller inställning;Kabeltyp;Förläggning\n"
          "K1;ström;95;Enledare triangel;DirLuft14\nK2;area;63;;Mark1\nK3;ström;25;Hängspiral ALUS;\n");
    Skriv(mapp / "ut.csv", "förra veckans lista\n");
    const std::map<std::string, std::string> fore = mapp.tillstand();
    const std::string lista = mapp / "lista.csv", ut = mapp / "ut.csv";
    const char* argv[] = {"dimensionering", "--lista", lista.c_str(), "--ut", ut.c_str()};

    int misslyckade = 0;
    for (long efter = 0;; efter += 1 + efter / 16) {
        std::ostringstream utstrom, felstrom;
        utstrom.str().reserve(1024);
        felstrom.str().reserve(1024);
        kvarTillFel = efter;
        const std::optional<int> status = Kor_Kommandorad(5, argv, utstrom, felstrom);
        const bool slogFel = kvarTillFel < 0;
        kvarTillFel = -1;
        ASSERT_TRUE(status);
        if (!slogFel) {
            EXPECT_EQ(*status, 0) << felstrom.str();
            EXPECT_NE(Las(ut).find("K3;ström;25;Hängspiral ALUS;;95;F;"), std::string::npos);
            break;
        }
        ++misslyckade;
        EXPECT_EQ(*status, 2) << "failing allocation " << efter;
        EXPECT_EQ(felstrom.str(), "Minnet räcker inte för att dimensionera listan.\n")
            << "failing allocation " << efter;
        EXPECT_EQ(mapp.tillstand(), fore) << "failing allocation " << efter;
        if (HasFailure()) break;
    }
    EXPECT_GT(misslyckade, 20) << "the run makes allocations to fail";
}

}  // namespace
}  // namespace dim::test
