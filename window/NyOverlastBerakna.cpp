// The window's side of a calculation: what the controls hold goes in, the result texts and
// box colours come out, or, where the calculation asks for it, the inputs change first.
#include "dimensioning/Berakna.h"
#include "dimensioning/Dimensionera.h"
#include "window/Faltbindning.h"
#include "dimensioning/Temperaturgrans.h"
#include "window/NyOverlast.h"

namespace dim {
namespace {

// Unlike setVarde, setting a colour runs no Click handler, so colours can be written without
// starting a nested calculation.
template <std::size_t N>
void skrivFarger(Grupp<Kryssruta>& grupp, const std::array<std::uint32_t, N>& farg)
{
    for (int i : grupp.index()) grupp(i).setForgrundsfarg(farg[static_cast<std::size_t>(i)]);
}

// Each result text beside the box that shows it, in the order the boxes are written.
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
    // The result shown goes in: a calculation during start-up reads the figure shown and
    // writes none, and the texts it does not write stand.
    Resultat r = visat_;
    const Indataandringar andringar = dim::Berakna(T, fall_, r, decimaltecken_);
    // Each change recalculates in full through its handler; the last of those stands.
    if (!andringar.empty()) {
        tillampa(andringar);
        return;
    }
    skrivResultat(r);
    if (granskare_) granskare_->Berakning_Klar();
    if (villkorsvisare_) villkorsvisare_->Fallet_Andrat();
}

Resultattexter NyOverlast::Las_Resultattexter() const
{
    Resultattexter r;
    for (const Resultatruta& f : Resultatrutor) r.*f.text = (this->*f.ruta).text();
    return r;
}

std::string NyOverlast::Temperaturgrans() const { return dim::Temperaturgrans(fall_, T, visat_.Forlsatt); }

Utfall NyOverlast::Las_Utfall() const
{
    Utfall u{fall_, visat_, T, {}};
    if (Natet) u.natet = Natet(decimaltecken());
    return u;
}

void NyOverlast::skrivResultat(const Resultat& r)
{
    visat_ = r;
    visaTexter();
    const std::string grans = Temperaturgrans();
    Forlsatt.setTooltip(grans.empty() ? Forlsatt_Tooltip : std::string(Forlsatt_Tooltip) + "\n" + grans);
    visaFarger();
}

void NyOverlast::visaTexter()
{
    for (const Resultatruta& f : Resultatrutor) (this->*f.ruta).setText(visat_.*f.text);
}

void NyOverlast::visaFarger()
{
    skrivFarger(DirLuft, visat_.DirLuft_Farg);
    skrivFarger(RorLuft, visat_.RorLuft_Farg);
    Mark1.setForgrundsfarg(visat_.Mark1_Farg);
    Mark2.setForgrundsfarg(visat_.Mark2_Farg);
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
