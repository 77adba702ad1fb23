#include "cablelist/Radfall.h"

#include "cablelist/Radinatet.h"

#include "conditions/Villkorsbedomning.h"
#include "dimensioning/Dimensionera.h"
#include "dimensioning/Fallregler.h"
#include "dimensioning/Inmatningsordning.h"
#include "records/Listindex.h"

#include <optional>

namespace dim {
namespace {

using K = Kabelfall;

bool kryssa(Kabelfall& k, Forlaggningsruta r, int varde)
{
    using G = Forlaggningsruta::Grupp;
    switch (r.grupp) {
    case G::DirLuft: return Kryssa_DirLuft(k, r.index, varde);
    case G::RorLuft: return Kryssa_RorLuft(k, r.index, varde);
    case G::Mark1: return Kryssa_Mark1(k, varde);
    case G::Mark2: return Kryssa_Mark2(k, varde);
    }
    return false;
}

template <class T>
bool andra(T& falt, const T& v)
{
    if (falt == v) return false;
    falt = v;
    return true;
}

// The row's inputs set on the case through the input rules, keeping beside it the case the
// window last calculated: an emptied count box, and the touch box of a cable that is not
// Mineral 70 °C, change an input without a calculation, and the window goes on showing the
// results from before.
class Fallmal : public Inmatningsmal {
public:
    Kabelfall k;

    void valj(int K::*falt, int index) override
    {
        if (falt == &K::Sida)
            beraknar(Valj_Sida(k, index));
        else if (falt == &K::Ledning)
            beraknar(Valj_Ledning(k, index));
        else if (falt == &K::Material)
            beraknar(Valj_Material(k, index));
        else if (falt == &K::Isol)
            beraknar(Valj_Isol(k, index));
        else if (falt == &K::Isolberor && !Isolberor_Beraknas(k))
            utanBerakning(falt, index);
        else
            beraknar(andra(k.*falt, index));
    }
    void skriv(std::string K::*falt, const std::string& text) override
    {
        if (falt != &K::InmatnText && text.empty())
            utanBerakning(falt, text);
        else if (falt == &K::Paraledn)
            beraknar(Skriv_Paraledn(k, text));
        else
            beraknar(andra(k.*falt, text));
    }
    void kryssa(Forlaggningsruta r, int varde) override { beraknar(dim::kryssa(k, r, varde)); }
    void villkor(int K::*falt, int index) override { k.*falt = index; }
    void villkor(std::string K::*falt, const std::string& text) override { k.*falt = text; }

    const Kabelfall& beraknat() const { return beraknat_ ? *beraknat_ : k; }

private:
    // A change that runs a calculation where it changed something.
    void beraknar(bool andrad)
    {
        if (andrad) beraknat_.reset();
    }
    // A change of a sizing input that runs none.
    template <class T>
    void utanBerakning(T K::*falt, const T& varde)
    {
        if (k.*falt == varde) return;
        if (!beraknat_) beraknat_ = k;
        k.*falt = varde;
    }

    std::optional<Kabelfall> beraknat_;
};

}  // namespace

Radinmatning Mata_In(const Radval& val)
{
    Fallmal mal;
    Ange_Radval(val, mal);
    return {mal.k, mal.beraknat()};
}

Utfall Dimensionera(const Radinmatning& rad)
{
    Utfall u = Dimensionera(rad.beraknat);
    u.fall = rad.fall;
    return u;
}

std::string Radfel(const Villkorsbedomning& b)
{
    std::string fel;
    // A list row with a cell its box refuses is not sized, so on a row what is left here is
    // a figure that no cell can show.
    if (b.lage == Villkorsbedomning::Lage::Felaktig_Indata)
        for (const std::string& orsak : b.orsaker) fel += (fel.empty() ? "" : " ") + orsak;
    return fel;
}

Radresultat Radresultat_For(const Utfall& u, char decimaltecken)
{
    const Villkorsbedomning b = Bedom_Villkor(u);
    return {u.visat, Las_Villkorstexter(b, decimaltecken), Radfel(b)};
}

}  // namespace dim
