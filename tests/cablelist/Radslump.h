/*
 * Builds one list row per call of rad(), drawing from a generator that lives as long as the
 * object, so successive calls give different rows while the same seed repeats the whole series.
 * Each field is first drawn as set or left alone, and then its value is drawn. A failing row is
 * reached again by drawing all the rows before it from the same seed.
 */
#pragma once
// Random list rows, seeded: each field set or left to the window, with emptied counts, ALUS
// and bare conductors among them.

#include "records/Radval.h"

#include <cstdint>
#include <initializer_list>
#include <random>

namespace dim::test {

class Radslump {
public:
    explicit Radslump(std::uint64_t fro) : s_(fro) {}

    Radval rad()
    {
        using K = Kabelfall;
        // The order of the calls below is part of what a seed gives: adding, moving or resizing
        // one shifts the draws of everything after it, in this row and in later ones.
        Radval v;
        lista(v, &K::Sida, 2);
        text(v, &K::InmatnText, {"25", "2,5", "95", "160", "630", "", "0", "x", "1e5"});
        lista(v, &K::InmatnBox, 5);
        lista(v, &K::Ledning, 6);
        lista(v, &K::Material, 5);
        lista(v, &K::Isol, 5);
        lista(v, &K::Isolberor, 2);
        text(v, &K::Paraledn, {"1", "2", "3", "", "2,5", "7", "0"});
        lista(v, &K::LuftTemp, 18);
        text(v, &K::Luftkab, {"1", "2", "", "4", "9"});
        if (tal(0, 3)) {
            using G = Forlaggningsruta::Grupp;
            // The list may stay empty and is still assigned, which is another case than leaving
            // the field unset.
            std::vector<Forlaggningsruta> valda;
            for (int i = 1; i <= 15; ++i)
                if (tal(0, 7) == 0) valda.push_back({G::DirLuft, i});
            for (int i = 1; i <= 7; ++i)
                if (tal(0, 7) == 0) valda.push_back({G::RorLuft, i});
            if (tal(0, 3) == 0) valda.push_back({G::Mark1});
            if (tal(0, 3) == 0) valda.push_back({G::Mark2});
            v.Forlaggning = valda;
        }
        lista(v, &K::Rannlok, 2);
        lista(v, &K::Rannavst, 2);
        lista(v, &K::Antrann, 3);
        lista(v, &K::Stegavst, 2);
        lista(v, &K::Antsteg, 3);
        lista(v, &K::MarkTemp, 18);
        lista(v, &K::Resistiv, 7);
        lista(v, &K::ForlDjup, 4);
        text(v, &K::Markkab, {"1", "3", "", "12"});
        lista(v, &K::MarkAvst, 5);
        text(v, &K::Markror, {"1", "2", "", "25"});
        lista(v, &K::RorAvst, 4);
        // The empty text stands twice to double its weight: 2 of 6 draws instead of 1 of 5.
        text(v, &K::Langd, {"", "", "120", "35,5", "-5", "x"});
        lista(v, &K::Nat, 2);
        text(v, &K::Belastning, {"", "40", "0"});
        text(v, &K::Cosfi, {"", "0,9"});
        text(v, &K::Ik1, {"", "6000", "150"});
        lista(v, &K::Krets, 3);
        lista(v, &K::Tid, 3);
        lista(v, &K::Karakteristik, 3);
        text(v, &K::Momentan, {"", "800"});
        text(v, &K::I2t, {"", "50000"});
        text(v, &K::Vald, {"", "63", "10"});
        text(v, &K::MaxFall, {"", "3"});
        return v;
    }

private:
    // Both ends are included, and fran must not exceed till.
    int tal(int fran, int till) { return std::uniform_int_distribution<int>(fran, till)(s_); }
    void lista(Radval& v, int Kabelfall::*falt, int antal)
    {
        // Set in two draws of three, to an index from 0 to antal - 1; antal must therefore be at
        // least 1.
        if (tal(0, 2)) v.satt(falt, tal(0, antal - 1));
    }
    void text(Radval& v, std::string Kabelfall::*falt, std::initializer_list<const char*> texter)
    {
        // The list must hold at least one text, or the upper bound becomes -1.
        if (tal(0, 2)) v.satt(falt, std::string(*(texter.begin() + tal(0, static_cast<int>(texter.size()) - 1))));
    }
    std::mt19937_64 s_;
};

}  // namespace dim::test
