// The passes of the area search that reuse what the first pass kept leave the state and the
// results exactly as passes that compute everything again: every field, of the same kind, after
// every area, over inputs drawn at random (a fixed seed and count keep the run repeatable).
#include "dimensioning/BeraknaArea.h"
#include "dimensioning/LagstaStrom.h"
#include "dimensioning/Sokminne.h"
#include "records/Listindex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace dim {
namespace {

using T = Berakningstillstand;

// Lika walks this table through pointers to members, so one loop covers both states. A Varde field
// that is not listed here is never compared, and a new one must be added by hand.
constexpr Varde T::*Vardefalt[] = {
    &T::Kabelarea,  &T::AFakt_Luft, &T::AFakt_Vagg, &T::AFakt_Tak,     &T::TFakt_Luft, &T::TFakt_Mark,
    &T::VFakt_Direkt, &T::VFakt_Ror, &T::VFakt_Mark, &T::DFakt_Mark,   &T::Fakt_Ranna, &T::Fakt_Stege,
    &T::AFakt_Mark, &T::Lagsta_Varde, &T::Delfakt_Anh, &T::Area_Aterledare};

// Stops at the first difference, the state before the results. The last message prints only the
// current and the method, so if those agree in it, the difference lies in a box colour.
testing::AssertionResult Lika(const T& a, const T& b, const Resultat& ra, const Resultat& rb)
{
    // The kind counts as well as the number: a 32-bit and a 64-bit factor that print alike still
    // fail.
    for (Varde T::*f : Vardefalt)
        if (!(a.*f).sammaSlagOchVarde(b.*f))
            return testing::AssertionFailure() << "a factor or result field differs: " << (a.*f).tal() << " against "
                                               << (b.*f).tal();
    if (a.AFakt_Markror != b.AFakt_Markror || a.Tot_Faktor != b.Tot_Faktor || a.Vald_RorLuft != b.Vald_RorLuft ||
        a.Vald_DirLuft != b.Vald_DirLuft || a.Vald_Mark1 != b.Vald_Mark1 || a.Vald_Mark2 != b.Vald_Mark2)
        return testing::AssertionFailure() << "a number of the state differs";
    if (ra.Stromv != rb.Stromv || ra.Forlsatt != rb.Forlsatt || ra.DirLuft_Farg != rb.DirLuft_Farg ||
        ra.RorLuft_Farg != rb.RorLuft_Farg || ra.Mark1_Farg != rb.Mark1_Farg || ra.Mark2_Farg != rb.Mark2_Farg)
        return testing::AssertionFailure() << "a result differs: " << ra.Stromv << " " << ra.Forlsatt << " against "
                                           << rb.Stromv << " " << rb.Forlsatt;
    return testing::AssertionSuccess();
}

struct Slump {
    // All cases draw from this one engine in sequence, so adding, removing or reordering a draw
    // changes every case after it.
    std::mt19937 motor{20261218};
    int tal(int lag, int hog) { return std::uniform_int_distribution<int>(lag, hog)(motor); }
    // True for one draw in three.
    bool kryss() { return tal(0, 2) == 0; }
};

// Fills the input and also writes the three cable properties into the state, so that both describe
// the same cable.
Kabelfall Slumpat_Fall(Slump& s, T& t)
{
    Kabelfall in;
    t.Ledningstyp = static_cast<std::int16_t>(s.tal(Ledningstyp::Flerledare, Ledningstyp::Luftledning_Lodratt));
    t.Ledarmaterial = static_cast<std::int16_t>(s.tal(Ledarmaterial::Cu_Cu, Ledarmaterial::FeAl));
    t.Isoleringstyp = static_cast<std::int16_t>(s.tal(Isoleringstyp::PVC, Isoleringstyp::Oisolerad));
    in.Ledning = t.Ledningstyp;
    in.Material = t.Ledarmaterial;
    in.Isol = t.Isoleringstyp;
    for (int i = 1; i <= 15; ++i) in.DirLuft[static_cast<std::size_t>(i)] = s.kryss();
    for (int i = 1; i <= 7; ++i) in.RorLuft[static_cast<std::size_t>(i)] = s.kryss();
    in.Mark1 = s.kryss();
    in.Mark2 = s.kryss();
    in.Isolberor = s.kryss();
    in.LuftTemp = s.tal(0, 17);
    in.MarkTemp = s.tal(0, 17);
    in.Resistiv = s.tal(0, 6);
    in.ForlDjup = s.tal(0, 3);
    in.Antrann = s.tal(0, 2);
    in.Antsteg = s.tal(0, 2);
    // Inverted draw: 0 comes up one time in three, 1 two times in three.
    in.Rannlok = s.kryss() ? 0 : 1;
    in.Rannavst = s.kryss() ? 0 : 1;
    in.Stegavst = s.kryss() ? 0 : 1;
    in.MarkAvst = s.tal(0, 4);
    in.RorAvst = s.tal(0, 3);
    // Zero, a decimal comma and a non-number are drawn along with ordinary counts. The draws below
    // use 0 to 8, which must follow the length of this array.
    const char* antal[] = {"1", "2", "3", "4,5", "6", "9", "20", "0", "abc"};
    in.Luftkab = antal[s.tal(0, 8)];
    in.Markkab = antal[s.tal(0, 8)];
    in.Markror = antal[s.tal(0, 8)];
    return in;
}

TEST(Sokminne, PassMedSparadeFaktorerArLikaMedPassSomRaknarAllt)
{
    Slump s;
    int jamforda = 0;
    for (int fall = 0; fall < 400; ++fall) {
        T sparade, raknade;
        const Kabelfall in = Slumpat_Fall(s, sparade);
        // Copied after the draw, since the draw has written the cable into the state; both sides
        // must start equal.
        raknade = sparade;
        Resultat rs, rr;
        // New for each case: a kept step is not run again, so a memory shared between cases would
        // carry one input's factors into the next.
        Sokminne minne(true);
        for (float area : Areor) {
            sparade.Kabelarea = raknade.Kabelarea = area;
            const Indataandringar a = Lagsta_Strom(sparade, in, rs, minne);
            ASSERT_EQ(a, Lagsta_Strom(raknade, in, rr)) << "case " << fall;
            // Both passes asked for the same input changes, so the case ends here without its
            // state being compared.
            if (!a.empty()) break;
            ASSERT_TRUE(Lika(sparade, raknade, rs, rr)) << "case " << fall << ", " << area << " mm²";
            ++jamforda;
        }
    }
    // With 400 cases this takes more than ten compared areas per case on average, so early exits
    // cannot let the test pass almost empty.
    EXPECT_GT(jamforda, 4000) << "most cases must reach the search";
}

// A memory that keeps nothing computes every pass. One that keeps runs each factor step
// once; afterwards a step leaves its fields, and a ground step sets VFakt_Mark as it did.
TEST(Sokminne, BehallerBaraNarDetSkaOchSatterVFaktMarkIgen)
{
    using Steg = Sokminne::Steg;
    Sokminne engang(false);
    T t;
    int korda = 0;
    for (int pass = 0; pass < 3; ++pass) engang.faktorer(Steg::Luft, t, [&] { ++korda; });
    EXPECT_EQ(korda, 3);
    EXPECT_FALSE(engang.harRader());

    Sokminne minne(true);
    korda = 0;
    minne.faktorer(Steg::Mark, t, [&] {
        ++korda;
        t.VFakt_Mark = 1.45f;
    });
    // Overwritten between the calls, so the check shows the kept 1.45 being put back without the
    // step running.
    t.VFakt_Mark = 1.18f;
    minne.faktorer(Steg::Mark, t, [&] { ++korda; });
    EXPECT_EQ(korda, 1);
    EXPECT_TRUE(t.VFakt_Mark.sammaSlagOchVarde(Varde(1.45f)));

    t.AFakt_Luft = 0.8;
    // This first air step leaves the counter alone, so it stays at 1 from the ground step unless
    // the repeated air step runs.
    minne.faktorer(Steg::Luft, t, [&] { t.AFakt_Luft = 0.7; });
    t.VFakt_Mark = 1.18f;
    minne.faktorer(Steg::Luft, t, [&] { ++korda; });
    EXPECT_EQ(korda, 1);
    EXPECT_EQ(t.AFakt_Luft.tal(), 0.7);
    EXPECT_TRUE(t.VFakt_Mark.sammaSlagOchVarde(Varde(1.18f))) << "the air step does not set it";
}

}  // namespace
}  // namespace dim
