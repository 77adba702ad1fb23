#pragma once
// A calculation case as the window leaves it after start-up: one multi-core Cu/Cu PVC cable
// of 25 mm² on one ladder, 26-30 °C, one cable, individual fuse, page 0. Tests change what
// their case needs and run the calculation as the window would.

#include "dimensioning/Berakna.h"
#include "dimensioning/LagstaStrom.h"
#include "records/Listindex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace dim {

class Berakningsfall : public testing::Test {
protected:
    Berakningsfall()
    {
        kabel(Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC);
        in.DirLuft[14] = 1;
        t.Kabelarea = 25.0;  // start-up reads it from InmatnText
    }

    // The selection handlers store the three cable selections in the state as well.
    void kabel(std::int16_t ledning, std::int16_t material, std::int16_t isol)
    {
        in.Ledning = ledning;
        in.Material = material;
        in.Isol = isol;
        t.Ledningstyp = ledning;
        t.Ledarmaterial = material;
        t.Isoleringstyp = isol;
    }

    void ingaBoxar()
    {
        in.DirLuft.fill(0);
        in.RorLuft.fill(0);
        in.Mark1 = in.Mark2 = 0;
    }

    void endastDirluft(const std::vector<int>& index)
    {
        ingaBoxar();
        for (int i : index) in.DirLuft[i] = 1;
    }

    // Ground factors 1 throughout: 16-20 °C, resistivity 2,5, shallowest depth.
    void neutralMark()
    {
        in.MarkTemp = 5;
        in.Resistiv = 5;
        in.ForlDjup = 0;
    }

    Indataandringar berakna(char decimaltecken = ',') { return Berakna(t, in, r, decimaltecken); }
    Indataandringar lagsta() { return Lagsta_Strom(t, in, r); }

    Berakningstillstand t;
    Kabelfall in;
    Resultat r;
};

}  // namespace dim
