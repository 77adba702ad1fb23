// A row brought to its case without a window reaches what a fresh window reaches when the
// row's cells are set through its controls: the same inputs, and the same results of the
// sizing and of the other conditions. Random rows, seeded, each field set or left to the
// window, with emptied counts, ALUS and bare conductors among them.
#include "cablelist/Radfall.h"
#include "dimensioning/Dimensionera.h"
#include "tests/window/Fonster.h"
#include "window/Radmodell.h"
#include "window/Fonsterinmatning.h"

#include <random>

namespace dim::test {
namespace {

class Radslump {
public:
    explicit Radslump(std::uint64_t fro) : s_(fro) {}

    Radval rad()
    {
        using K = Kabelfall;
        Radval v;
        lista(v, &K::Sida, 2);
        text(v, &K::InmatnText, {"25", "2,5", "95", "160", "630", "", "0", "x", "1e5"});
        lista(v, &K::InmatnBox, 5);
        lista(v, &K::Ledning, 6);
        lista(v, &K::Material, 5);
        lista(v, &K::Isol, 5);
        lista(v, &K::Isolberor, 2);
        text(v, &K::Paraledn, {"1", "2", "3", "", "2,5", "7", "0"});
        lista(v, &K::LuftTemp, 18);
        text(v, &K::Luftkab, {"1", "2", "", "4", "9"});
        if (tal(0, 3)) {
            using G = Forlaggningsruta::Grupp;
            std::vector<Forlaggningsruta> valda;
            for (int i = 1; i <= 15; ++i)
                if (tal(0, 7) == 0) valda.push_back({G::DirLuft, i});
            for (int i = 1; i <= 7; ++i)
                if (tal(0, 7) == 0) valda.push_back({G::RorLuft, i});
            if (tal(0, 3) == 0) valda.push_back({G::Mark1});
            if (tal(0, 3) == 0) valda.push_back({G::Mark2});
            v.Forlaggning = valda;
        }
        lista(v, &K::Rannlok, 2);
        lista(v, &K::Rannavst, 2);
        lista(v, &K::Antrann, 3);
        lista(v, &K::Stegavst, 2);
        lista(v, &K::Antsteg, 3);
        lista(v, &K::MarkTemp, 18);
        lista(v, &K::Resistiv, 7);
        lista(v, &K::ForlDjup, 4);
        text(v, &K::Markkab, {"1", "3", "", "12"});
        lista(v, &K::MarkAvst, 5);
        text(v, &K::Markror, {"1", "2", "", "25"});
        lista(v, &K::RorAvst, 4);
        text(v, &K::Langd, {"", "", "120", "35,5", "-5", "x"});
        lista(v, &K::Nat, 2);
        text(v, &K::Belastning, {"", "40", "0"});
        text(v, &K::Cosfi, {"", "0,9"});
        text(v, &K::Ik1, {"", "6000", "150"});
        lista(v, &K::Krets, 3);
        lista(v, &K::Tid, 3);
        lista(v, &K::Karakteristik, 3);
        text(v, &K::Momentan, {"", "800"});
        text(v, &K::I2t, {"", "50000"});
        text(v, &K::Vald, {"", "63", "10"});
        text(v, &K::MaxFall, {"", "3"});
        return v;
    }

private:
    int tal(int fran, int till) { return std::uniform_int_distribution<int>(fran, till)(s_); }
    void lista(Radval& v, int Kabelfall::*falt, int antal)
    {
        if (tal(0, 2)) v.satt(falt, tal(0, antal - 1));
    }
    void text(Radval& v, std::string Kabelfall::*falt, std::initializer_list<const char*> texter)
    {
        if (tal(0, 2)) v.satt(falt, std::string(*(texter.begin() + tal(0, static_cast<int>(texter.size()) - 1))));
    }
    std::mt19937_64 s_;
};

TEST(Radfall, SlumpradenNarSammaFallOchResultatSomFonstret)
{
    Radslump slump(20270102);
    for (int i = 0; i < 2000; ++i) {
        const Radval val = slump.rad();
        Radmodell m;
        NyOverlast& f = m.fonster();
        Tillampa(val, f);
        const Radinmatning rad = Mata_In(val);
        ASSERT_TRUE(rad.fall == f.Las_Kabelfall()) << "row " << i;
        const Utfall u = Dimensionera(rad);
        ASSERT_EQ(static_cast<const Resultattexter&>(u.visat), f.Las_Resultattexter()) << "row " << i;
        ASSERT_EQ(farger(u), farger(f)) << "row " << i;
        ASSERT_EQ(Radresultat_For(u), Radresultat_For(f.Las_Utfall(), f.decimaltecken())) << "row " << i;
        ASSERT_TRUE(Radval_For(rad.fall) == Las_Radval(f)) << "row " << i;
    }
}

TEST(Radfall, StartfalletArFonstretsStart)
{
    Radmodell m;
    EXPECT_TRUE(m.fonster().Las_Kabelfall() == Kabelfall{});
    EXPECT_TRUE(Mata_In(Radval{}).fall == Kabelfall{});
}

}  // namespace
}  // namespace dim::test
