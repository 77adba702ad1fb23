#pragma once
// The window model as the tests drive it: a window that has run its start-up, and the
// user's actions as the presentation forwards them.

#include "dimensioning/Dimensionera.h"
#include "records/Kabelfalt.h"
#include "tests/window/FalskaTjanster.h"
#include "window/Faltbindning.h"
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

// What the sizing reads of the case the controls hold: the other conditions back at their
// start-up values, and the first place of each installation group, which no box has, cleared.
inline Kabelfall dimensioneringsindata(const NyOverlast& f)
{
    Kabelfall fall = f.Las_Kabelfall();
    const Kabelfall start;
    for (const Kabelfalt& falt : Kabelfalten) {
        if (!falt.ovrig) continue;
        if (falt.index) fall.*falt.index = start.*falt.index;
        if (falt.text) fall.*falt.text = start.*falt.text;
    }
    fall.DirLuft[0] = fall.RorLuft[0] = 0;
    return fall;
}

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

// The colours of an Utfall in the same order.
inline std::vector<std::uint32_t> farger(const Utfall& u)
{
    std::vector<std::uint32_t> ut(u.visat.DirLuft_Farg.begin() + 1, u.visat.DirLuft_Farg.end());
    ut.insert(ut.end(), u.visat.RorLuft_Farg.begin() + 1, u.visat.RorLuft_Farg.end());
    ut.push_back(u.visat.Mark1_Farg);
    ut.push_back(u.visat.Mark2_Farg);
    return ut;
}

// While a count box is empty its refill rule waits for the focus to leave, and the window
// shows what it showed before: no case of its inputs.
inline bool tomtAntal(const NyOverlast& f)
{
    return f.Paraledn.text().empty() || f.Luftkab.text().empty() || f.Markkab.text().empty() ||
           f.Markror.text().empty();
}

// The case sized without a window gives what the window shows for the same inputs: the
// case itself (the window's inputs are already as the rules leave them), the five texts,
// the colours, the winner and the factor.
inline void jamforMedDimensionera(const NyOverlast& f)
{
    const Kabelfall fall = f.Las_Kabelfall();
    const Utfall u = Dimensionera(fall, f.decimaltecken());
    EXPECT_TRUE(u.fall == fall) << "the rules changed a case the window holds";
    EXPECT_EQ(static_cast<const Resultattexter&>(u.visat), f.Las_Resultattexter()) << "texts differ from the window's";
    EXPECT_EQ(farger(u), farger(f)) << "colours differ from the window's";
    EXPECT_EQ(u.T.Vald_DirLuft, f.T.Vald_DirLuft);
    EXPECT_EQ(u.T.Vald_RorLuft, f.T.Vald_RorLuft);
    EXPECT_EQ(u.T.Vald_Mark1, f.T.Vald_Mark1);
    EXPECT_EQ(u.T.Vald_Mark2, f.T.Vald_Mark2);
    EXPECT_EQ(u.T.Tot_Faktor, f.T.Tot_Faktor) << "total factor";
    EXPECT_EQ(u.Area(), f.T.Kabelarea.tal()) << "area";
}

// The case the window holds is the one its controls show, each field read here from its
// controls, and the boxes show the result it holds.
inline void jamforMedKontrollerna(const NyOverlast& f)
{
    Kabelfall visas;
    for (const Kabelfalt& falt : Kabelfalten) {
        switch (falt.slag) {
        case Faltslag::Lista: visas.*falt.index = Las_Val(f, falt.index); break;
        case Faltslag::Text:
        case Faltslag::Villkorstal:
        case Faltslag::Namn: visas.*falt.text = Textruta_For(f, falt.text).text(); break;
        case Faltslag::Forlaggning:
            for (int i : f.DirLuft.index()) visas.DirLuft[static_cast<std::size_t>(i)] = f.DirLuft(i).varde();
            for (int i : f.RorLuft.index()) visas.RorLuft[static_cast<std::size_t>(i)] = f.RorLuft(i).varde();
            visas.Mark1 = f.Mark1.varde();
            visas.Mark2 = f.Mark2.varde();
            break;
        }
    }
    const Kabelfall& hallet = f.Las_Kabelfall();
    if (!(hallet == visas)) {
        for (const Kabelfalt& falt : Kabelfalten)
            EXPECT_EQ(Falttext(falt, hallet), Falttext(falt, visas)) << falt.rubrik << ": held against shown";
        EXPECT_EQ(hallet.DirLuft, visas.DirLuft);
        EXPECT_EQ(hallet.RorLuft, visas.RorLuft);
        EXPECT_EQ(hallet.Mark1, visas.Mark1);
        EXPECT_EQ(hallet.Mark2, visas.Mark2);
        ADD_FAILURE() << "the case held is not the controls'";
    }
    const Utfall u = f.Las_Utfall();
    EXPECT_EQ(static_cast<const Resultattexter&>(u.visat), f.Las_Resultattexter())
        << "boxes differ from the result held";
    EXPECT_EQ(farger(u), farger(f)) << "colours differ from the result held";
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
#ifdef DIM_FONSTERFALL_DIMENSIONERAS
    // Every case a test of the window leaves it in is also sized without it. Tests of the
    // readers set the calculation state by hand, which no case gives.
    void TearDown() override
    {
        jamforMedKontrollerna(f);
        if (!tomtAntal(f)) jamforMedDimensionera(f);
    }
#endif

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
