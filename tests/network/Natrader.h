#pragma once
// Rows of a small installation for the tree's tests: each row owns its names, and the tree
// is built from them in the order given.

#include "network/Ledningsnat.h"

#include <optional>
#include <string>
#include <vector>

namespace dim::test {

struct Testrad {
    std::string namn, matasFran;
    Natrad rad;
};

// A checkable three-phase cable: length, area, current value, loop per metre, N and own drop.
inline Testrad kabelrad(std::string namn, std::string matasFran, double langd, double area, Ledarmetall fas,
                        double zPerMeter, double parallella, double spanningsfall)
{
    Testrad t{std::move(namn), std::move(matasFran), {}};
    t.rad.Langd = langd;
    t.rad.Area = area;
    t.rad.Har_Stromvarde = true;
    t.rad.Fas = fas;
    t.rad.Z_Per_Meter = zPerMeter;
    t.rad.Parallella = parallella;
    t.rad.Spanningsfall = spanningsfall;
    t.rad.Skydd.Parallella = parallella;
    return t;
}

inline Testrad enkelRad(std::string namn, std::string matasFran = {})
{
    return kabelrad(std::move(namn), std::move(matasFran), 10, 10, Ledarmetall::Cu, 0.005, 1, 0.1);
}

inline Ledningsnat byggNat(const std::vector<Testrad>& rader)
{
    Natbyggare b;
    for (const Testrad& t : rader) {
        Natrad r = t.rad;
        r.Beteckning = t.namn;
        r.Matas_Fran = t.matasFran;
        b.laggTill(r);
    }
    return std::move(b).bygg();
}

inline std::size_t radMed(const Ledningsnat& nat, const std::string& namn)
{
    for (std::size_t i = 0; i < nat.antal(); ++i)
        if (nat.beteckning(i) == namn) return i;
    return nat.antal();
}

}  // namespace dim::test
