// The window's side of a calculation: what the controls hold goes in, the result texts and
// box colours come out, or, where the calculation asks for it, the inputs change first.
#include "dimensioning/Berakna.h"
#include "dimensioning/Dimensionera.h"
#include "window/Faltbindning.h"
#include "dimensioning/Temperaturgrans.h"
#include "window/NyOverlast.h"

namespace dim {
namespace {

template <std::size_t N>
void lasFarger(const Grupp<Kryssruta>& grupp, std::array<std::uint32_t, N>& ut)
{
    for (int i : grupp.index()) ut[static_cast<std::size_t>(i)] = grupp(i).forgrundsfarg();
}

template <std::size_t N>
void skrivFarger(Grupp<Kryssruta>& grupp, const std::array<std::uint32_t, N>& farg)
{
    for (int i : grupp.index()) grupp(i).setForgrundsfarg(farg[static_cast<std::size_t>(i)]);
}

// Each result text beside the box that shows it, in the order the boxes are written;
// reading and writing the results both go through this one list.
struct Resultatruta {
    std::string Resultattexter::*text;
    Textruta NyOverlast::*ruta;
};
constexpr Resultatruta Resultatrutor[] = {
    {&Resultattexter::Stromv, &NyOverlast::Stromv},
    {&Resultattexter::Forlsatt, &NyOverlast::Forlsatt},
    {&Resultattexter::ResText, &NyOverlast::ResText},
    {&Resultattexter::StromInst, &NyOverlast::StromInst},
    {&Resultattexter::RedtionFaktor, &NyOverlast::RedtionFaktor},
};
static_assert(Alla_Resultattexter<std::size(Resultatrutor)>, "a result text without its box");

}  // namespace

void NyOverlast::Berakna()
{
    ++antalBerakningar_;
    const Indata in = Las_Indata();
    Resultat r = lasResultat();
    const Indataandringar andringar = dim::Berakna(T, in, r, decimaltecken_);
    // Each change recalculates in full through its handler; the last of those stands.
    if (!andringar.empty()) {
        tillampa(andringar);
        return;
    }
    skrivResultat(r);
    if (granskare_) granskare_->Berakning_Klar();
    if (villkorsvisare_) villkorsvisare_->Fallet_Andrat();
}

// The calculation reads the case the controls hold, as a list row's case is read.
Indata NyOverlast::Las_Indata() const { return Indata_For(Las_Kabelfall()); }

Resultattexter NyOverlast::Las_Resultattexter() const
{
    Resultattexter r;
    for (const Resultatruta& f : Resultatrutor) r.*f.text = (this->*f.ruta).text();
    return r;
}

Resultat NyOverlast::lasResultat() const
{
    Resultat r;
    static_cast<Resultattexter&>(r) = Las_Resultattexter();
    lasFarger(DirLuft, r.DirLuft_Farg);
    lasFarger(RorLuft, r.RorLuft_Farg);
    r.Mark1_Farg = Mark1.forgrundsfarg();
    r.Mark2_Farg = Mark2.forgrundsfarg();
    r.Strom = visadStrom_;
    r.Skyddsvarde = visatSkyddsvarde_;
    r.Area_Hittad = visadArea_;
    return r;
}

std::string NyOverlast::Temperaturgrans() const { return dim::Temperaturgrans(Las_Kabelfall(), T, Forlsatt.text()); }

void NyOverlast::skrivResultat(const Resultat& r)
{
    for (const Resultatruta& f : Resultatrutor) (this->*f.ruta).setText(r.*f.text);
    const std::string grans = Temperaturgrans();
    Forlsatt.setTooltip(grans.empty() ? Forlsatt_Tooltip : std::string(Forlsatt_Tooltip) + "\n" + grans);
    skrivFarger(DirLuft, r.DirLuft_Farg);
    skrivFarger(RorLuft, r.RorLuft_Farg);
    Mark1.setForgrundsfarg(r.Mark1_Farg);
    Mark2.setForgrundsfarg(r.Mark2_Farg);
    visadStrom_ = r.Strom;
    visatSkyddsvarde_ = r.Skyddsvarde;
    visadArea_ = r.Area_Hittad;
}

// Each change is made on the case as the calculation makes it without a window, and shown
// through the controls; the visibility procedures apply their own part of it.
void NyOverlast::tillampa(const Indataandringar& andringar)
{
    using Slag = Indataandring::Slag;
    for (const Indataandring& a : andringar) {
        switch (a.slag) {
        case Slag::Visa_Ranna: Visa_Ranna(); break;
        case Slag::Visa_Stege: Visa_Stege(); break;
        case Slag::Visa_Mark_Direkt: Visa_Mark_Direkt(); break;
        case Slag::Visa_Mark_Ror: Visa_Mark_Ror(); break;
        default:
            Folj_Regel(*this, [&a](Kabelfall& k) {
                Tillampa_Andring(k, a);
                return true;
            });
            break;
        }
    }
}

}  // namespace dim
