#include "cablelist/Radfall.h"

#include "conditions/Villkorsbedomning.h"
#include "dimensioning/Dimensionera.h"
#include "dimensioning/Fallregler.h"
#include "records/Listindex.h"

#include <algorithm>
#include <optional>

namespace dim {
namespace {

// The case as the cells are set, and the case the window last calculated: an emptied count
// box, and the touch box of a cable that is not Mineral 70 °C, change an input without a
// calculation, and the window goes on showing the results from before.
class Inmatning {
public:
    Kabelfall k;

    // A change that runs a calculation where it changed something.
    void beraknar(bool andrad)
    {
        if (andrad) beraknat_.reset();
    }
    // A change of a sizing input that runs none.
    template <class T>
    void utanBerakning(T Kabelfall::*falt, const T& varde)
    {
        if (k.*falt == varde) return;
        if (!beraknat_) beraknat_ = k;
        k.*falt = varde;
    }
    const Kabelfall& beraknat() const { return beraknat_ ? *beraknat_ : k; }

private:
    std::optional<Kabelfall> beraknat_;
};

template <class T>
bool andra(T& falt, const T& v)
{
    if (falt == v) return false;
    falt = v;
    return true;
}

void satt(Inmatning& in, int Kabelfall::*falt, const std::optional<int>& v)
{
    if (v) in.beraknar(andra(in.k.*falt, *v));
}

// A typed count: emptied, it calculates nothing.
void antal(Inmatning& in, std::string Kabelfall::*falt, const std::optional<std::string>& v)
{
    if (!v) return;
    if (v->empty())
        in.utanBerakning(falt, *v);
    else
        in.beraknar(andra(in.k.*falt, *v));
}

// The other conditions: the sizing reads none of them.
void villkor(Inmatning& in, int Kabelfall::*falt, const std::optional<int>& v)
{
    if (v) in.k.*falt = *v;
}
void villkor(Inmatning& in, std::string Kabelfall::*falt, const std::optional<std::string>& v)
{
    if (v) in.k.*falt = *v;
}

std::optional<int> valt(int i)
{
    if (i < 0) return std::nullopt;
    return i;
}

bool namnd(const std::vector<Forlaggningsruta>& valda, Forlaggningsruta r)
{
    return std::find(valda.begin(), valda.end(), r) != valda.end();
}

// Each box by its group and index, in window order.
template <class Gor>
void forVarjeRuta(Gor&& gor)
{
    using G = Forlaggningsruta::Grupp;
    for (int i = 1; i <= 15; ++i) gor(Forlaggningsruta{G::DirLuft, i});
    for (int i = 1; i <= 7; ++i) gor(Forlaggningsruta{G::RorLuft, i});
    gor(Forlaggningsruta{G::Mark1});
    gor(Forlaggningsruta{G::Mark2});
}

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

int varde(const Kabelfall& k, Forlaggningsruta r)
{
    using G = Forlaggningsruta::Grupp;
    switch (r.grupp) {
    case G::DirLuft: return k.DirLuft[static_cast<std::size_t>(r.index)];
    case G::RorLuft: return k.RorLuft[static_cast<std::size_t>(r.index)];
    case G::Mark1: return k.Mark1;
    case G::Mark2: return k.Mark2;
    }
    return 0;
}

}  // namespace

Radinmatning Mata_In(const Radval& val)
{
    Inmatning in;
    Kabelfall& k = in.k;
    if (val.Sida) in.beraknar(Valj_Sida(k, *val.Sida));
    if (val.InmatnText) in.beraknar(andra(k.InmatnText, *val.InmatnText));
    satt(in, &Kabelfall::InmatnBox, val.InmatnBox);

    if (val.Ledning) in.beraknar(Valj_Ledning(k, *val.Ledning));
    if (val.Forlaggning)
        in.beraknar(Kryssa_DirLuft(k, 15, namnd(*val.Forlaggning, {Forlaggningsruta::Grupp::DirLuft, 15}) ? 1 : 0));
    if (val.Material) in.beraknar(Valj_Material(k, *val.Material));
    if (val.Isol) in.beraknar(Valj_Isol(k, *val.Isol));
    // Only the mineral cable's accessibility enters the calculation.
    if (val.Isolberor) {
        if (k.Isol == Isoleringstyp::Mineral_70)
            in.beraknar(andra(k.Isolberor, *val.Isolberor));
        else
            in.utanBerakning(&Kabelfall::Isolberor, *val.Isolberor);
    }
    if (val.Paraledn) {
        if (val.Paraledn->empty())
            in.utanBerakning(&Kabelfall::Paraledn, *val.Paraledn);
        else
            in.beraknar(Skriv_Paraledn(k, *val.Paraledn));
    }

    satt(in, &Kabelfall::LuftTemp, val.LuftTemp);
    antal(in, &Kabelfall::Luftkab, val.Luftkab);
    if (val.Forlaggning) {
        // The boxes the row leaves out are unticked first, then its own are ticked in window
        // order, so that a rule which unticks a box has the last word.
        forVarjeRuta([&](Forlaggningsruta r) {
            if (!namnd(*val.Forlaggning, r)) in.beraknar(kryssa(k, r, 0));
        });
        forVarjeRuta([&](Forlaggningsruta r) {
            if (namnd(*val.Forlaggning, r)) in.beraknar(kryssa(k, r, 1));
        });
    }
    satt(in, &Kabelfall::Rannlok, val.Rannlok);
    satt(in, &Kabelfall::Rannavst, val.Rannavst);
    satt(in, &Kabelfall::Antrann, val.Antrann);
    satt(in, &Kabelfall::Stegavst, val.Stegavst);
    satt(in, &Kabelfall::Antsteg, val.Antsteg);

    satt(in, &Kabelfall::MarkTemp, val.MarkTemp);
    satt(in, &Kabelfall::Resistiv, val.Resistiv);
    satt(in, &Kabelfall::ForlDjup, val.ForlDjup);
    antal(in, &Kabelfall::Markkab, val.Markkab);
    satt(in, &Kabelfall::MarkAvst, val.MarkAvst);
    antal(in, &Kabelfall::Markror, val.Markror);
    satt(in, &Kabelfall::RorAvst, val.RorAvst);

    villkor(in, &Kabelfall::Langd, val.Langd);
    villkor(in, &Kabelfall::Nat, val.Nat);
    villkor(in, &Kabelfall::Belastning, val.Belastning);
    villkor(in, &Kabelfall::Cosfi, val.Cosfi);
    villkor(in, &Kabelfall::Ik1, val.Ik1);
    villkor(in, &Kabelfall::Krets, val.Krets);
    villkor(in, &Kabelfall::Tid, val.Tid);
    villkor(in, &Kabelfall::Karakteristik, val.Karakteristik);
    villkor(in, &Kabelfall::Momentan, val.Momentan);
    villkor(in, &Kabelfall::I2t, val.I2t);
    villkor(in, &Kabelfall::Vald, val.Vald);
    villkor(in, &Kabelfall::MaxFall, val.MaxFall);
    return {in.k, in.beraknat()};
}

Utfall Dimensionera(const Radinmatning& rad)
{
    Utfall u = Dimensionera(rad.beraknat);
    u.fall = rad.fall;
    return u;
}

Radval Radval_For(const Kabelfall& k)
{
    Radval val;
    val.Sida = k.Sida;
    val.InmatnText = k.InmatnText;
    val.InmatnBox = valt(k.InmatnBox);
    val.Ledning = valt(k.Ledning);
    val.Material = valt(k.Material);
    val.Isol = valt(k.Isol);
    val.Isolberor = k.Isolberor == 1 ? 1 : 0;
    val.Paraledn = k.Paraledn;
    val.LuftTemp = valt(k.LuftTemp);
    val.Luftkab = k.Luftkab;
    std::vector<Forlaggningsruta> ikryssade;
    forVarjeRuta([&](Forlaggningsruta r) {
        if (varde(k, r) == 1) ikryssade.push_back(r);
    });
    val.Forlaggning = std::move(ikryssade);
    val.Rannlok = valt(k.Rannlok);
    val.Rannavst = valt(k.Rannavst);
    val.Antrann = valt(k.Antrann);
    val.Stegavst = valt(k.Stegavst);
    val.Antsteg = valt(k.Antsteg);
    val.MarkTemp = valt(k.MarkTemp);
    val.Resistiv = valt(k.Resistiv);
    val.ForlDjup = valt(k.ForlDjup);
    val.Markkab = k.Markkab;
    val.MarkAvst = valt(k.MarkAvst);
    val.Markror = k.Markror;
    val.RorAvst = valt(k.RorAvst);
    val.Langd = k.Langd;
    val.Nat = valt(k.Nat);
    val.Belastning = k.Belastning;
    val.Cosfi = k.Cosfi;
    val.Ik1 = k.Ik1;
    val.Krets = valt(k.Krets);
    val.Tid = valt(k.Tid);
    val.Karakteristik = valt(k.Karakteristik);
    val.Momentan = k.Momentan;
    val.I2t = k.I2t;
    val.Vald = k.Vald;
    val.MaxFall = k.MaxFall;
    return val;
}

Radresultat Radresultat_For(const Utfall& u, char decimaltecken)
{
    const Villkorsbedomning b = Bedom_Villkor(u);
    Radresultat r{u.visat, Las_Villkorstexter(b, decimaltecken), {}};
    // A list row with a cell its box refuses is not sized, so on a row what is left here is
    // a figure that no cell can show.
    if (b.lage == Villkorsbedomning::Lage::Felaktig_Indata)
        for (const std::string& orsak : b.orsaker) r.fel += (r.fel.empty() ? "" : " ") + orsak;
    return r;
}

Radresultat Dimensionera_Rad(const Radval& val) { return Radresultat_For(Dimensionera(Mata_In(val))); }

}  // namespace dim
