#include "dimensioning/Inmatningsordning.h"

#include <algorithm>

namespace dim {
namespace {

using K = Kabelfall;
using G = Forlaggningsruta::Grupp;

bool namnd(const std::vector<Forlaggningsruta>& valda, Forlaggningsruta r)
{
    return std::find(valda.begin(), valda.end(), r) != valda.end();
}

// Each box by its group and index, in window order.
template <class Gor>
void forVarjeRuta(Gor&& gor)
{
    for (int i = 1; i <= 15; ++i) gor(Forlaggningsruta{G::DirLuft, i});
    for (int i = 1; i <= 7; ++i) gor(Forlaggningsruta{G::RorLuft, i});
    gor(Forlaggningsruta{G::Mark1});
    gor(Forlaggningsruta{G::Mark2});
}

int varde(const Kabelfall& k, Forlaggningsruta r)
{
    switch (r.grupp) {
    case G::DirLuft: return k.DirLuft[static_cast<std::size_t>(r.index)];
    case G::RorLuft: return k.RorLuft[static_cast<std::size_t>(r.index)];
    case G::Mark1: return k.Mark1;
    case G::Mark2: return k.Mark2;
    }
    return 0;
}

std::optional<int> valt(int i)
{
    if (i < 0) return std::nullopt;
    return i;
}

// The steps of one row, each where the row sets it.
class Steg {
public:
    Steg(Inmatningsmal& mal) : mal_(mal) {}
    void valj(int K::*falt, const std::optional<int>& v)
    {
        if (v) mal_.valj(falt, *v);
    }
    void skriv(std::string K::*falt, const std::optional<std::string>& v)
    {
        if (v) mal_.skriv(falt, *v);
    }
    void villkor(int K::*falt, const std::optional<int>& v)
    {
        if (v) mal_.villkor(falt, *v);
    }
    void villkor(std::string K::*falt, const std::optional<std::string>& v)
    {
        if (v) mal_.villkor(falt, *v);
    }

private:
    Inmatningsmal& mal_;
};

}  // namespace

void Ange_Radval(const Radval& val, Inmatningsmal& mal)
{
    Steg s(mal);
    s.valj(&K::Sida, val.Sida);
    s.skriv(&K::InmatnText, val.InmatnText);
    s.valj(&K::InmatnBox, val.InmatnBox);

    s.valj(&K::Ledning, val.Ledning);
    if (val.Forlaggning) mal.kryssa({G::DirLuft, 15}, namnd(*val.Forlaggning, {G::DirLuft, 15}) ? 1 : 0);
    s.valj(&K::Material, val.Material);
    s.valj(&K::Isol, val.Isol);
    s.valj(&K::Isolberor, val.Isolberor);
    s.skriv(&K::Paraledn, val.Paraledn);

    s.valj(&K::LuftTemp, val.LuftTemp);
    s.skriv(&K::Luftkab, val.Luftkab);
    if (val.Forlaggning) {
        forVarjeRuta([&](Forlaggningsruta r) {
            if (!namnd(*val.Forlaggning, r)) mal.kryssa(r, 0);
        });
        forVarjeRuta([&](Forlaggningsruta r) {
            if (namnd(*val.Forlaggning, r)) mal.kryssa(r, 1);
        });
    }
    s.valj(&K::Rannlok, val.Rannlok);
    s.valj(&K::Rannavst, val.Rannavst);
    s.valj(&K::Antrann, val.Antrann);
    s.valj(&K::Stegavst, val.Stegavst);
    s.valj(&K::Antsteg, val.Antsteg);

    s.valj(&K::MarkTemp, val.MarkTemp);
    s.valj(&K::Resistiv, val.Resistiv);
    s.valj(&K::ForlDjup, val.ForlDjup);
    s.skriv(&K::Markkab, val.Markkab);
    s.valj(&K::MarkAvst, val.MarkAvst);
    s.skriv(&K::Markror, val.Markror);
    s.valj(&K::RorAvst, val.RorAvst);

    s.villkor(&K::Langd, val.Langd);
    s.villkor(&K::Nat, val.Nat);
    s.villkor(&K::Belastning, val.Belastning);
    s.villkor(&K::Cosfi, val.Cosfi);
    s.villkor(&K::Ik1, val.Ik1);
    s.villkor(&K::Krets, val.Krets);
    s.villkor(&K::Tid, val.Tid);
    s.villkor(&K::Karakteristik, val.Karakteristik);
    s.villkor(&K::Momentan, val.Momentan);
    s.villkor(&K::I2t, val.I2t);
    s.villkor(&K::Vald, val.Vald);
    s.villkor(&K::MaxFall, val.MaxFall);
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

}  // namespace dim
