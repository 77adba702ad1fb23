#pragma once
// The window model as the tests drive it: a window that has run its start-up, and the
// user's actions as the presentation forwards them.

#include "tests/window/FalskaTjanster.h"
#include "window/NyOverlast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace dim {

// A failed comparison of result boxes names every box and its text.
inline std::ostream& operator<<(std::ostream& os, const Resultattexter& r)
{
    const char* skiljetecken = "{";
    for (const Resultatfalt& f : Resultatfalten) {
        os << skiljetecken << f.ruta << " \"" << r.*f.text << '"';
        skiljetecken = ", ";
    }
    return os << '}';
}

}  // namespace dim

namespace dim::test {

// The result boxes as the window shows them.
inline Resultattexter visat(const NyOverlast& f) { return f.Las_Resultattexter(); }

// A cable as a user picks it, in the order of the lists: the cable type's rules run before
// the material and the insulation are set.
inline void valjKabel(NyOverlast& f, int ledning, int material, int isol)
{
    f.Ledning.setValtIndex(ledning);
    f.Material.setValtIndex(material);
    f.Isol.setValtIndex(isol);
}

// The text colours of the 24 installation boxes, DirLuft(1..15), RorLuft(1..7), Mark1, Mark2.
inline std::vector<std::uint32_t> farger(const NyOverlast& f)
{
    std::vector<std::uint32_t> ut;
    for (const Kryssruta* k : f.DirLuft.alla()) ut.push_back(k->forgrundsfarg());
    for (const Kryssruta* k : f.RorLuft.alla()) ut.push_back(k->forgrundsfarg());
    ut.push_back(f.Mark1.forgrundsfarg());
    ut.push_back(f.Mark2.forgrundsfarg());
    return ut;
}

// A case of a parameter table prints as its name; each test file brings this into the
// namespace of its tables with a using-declaration.
template <class T>
    requires requires(const T& t) { t.namn; }
void PrintTo(const T& t, std::ostream* os)
{
    *os << t.namn;
}

template <class T>
std::string Namn(const testing::TestParamInfo<T>& i)
{
    return i.param.namn;
}

// A window as designed, before its start-up.
class Utformat : public testing::Test {
protected:
    FalskHjalp hjalp;
    FalskAvslutare avslutare;
    NyOverlast f{hjalp, avslutare, ','};
};

// A window after its start-up, as the user first sees it.
class Fonster : public Utformat {
protected:
    void SetUp() override { f.Form_Load(); }

    static void skriv(Textruta& ruta, const std::string& text) { ruta.setText(text); }
    static void lamna(Textruta& ruta) { ruta.tappaFokus(); }
    static void kryssa(Kryssruta& ruta) { ruta.setVarde(ruta.ikryssad() ? 0 : 1); }

    // What a complete calculation over the inputs now shown gives; the window shows the
    // result of one such calculation exactly when a further one changes nothing.
    void forvantaEnHelBerakning()
    {
        const Resultattexter fore = visat(f);
        const std::vector<std::uint32_t> forefarger = farger(f);
        f.Berakna();
        EXPECT_EQ(visat(f), fore) << "the window showed a result that is not the last complete calculation";
        EXPECT_EQ(farger(f), forefarger);
    }
};

}  // namespace dim::test
