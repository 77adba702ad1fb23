#pragma once
// What sizing one case gives: the case as the input rules leave it, the numbers and the
// five result texts formatted once from them, and the calculation state behind them (the
// part factors, the winner and Tot_Faktor), which the report lists.

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"
#include "records/Natuppgifter.h"
#include "dimensioning/Resultat.h"

namespace dim {

struct Utfall {
    Kabelfall fall;  // the case after the forced changes (ALUS, a cable that only hangs in air)
    Resultat visat;  // the five texts, the box colours, and Strom and Skyddsvarde as shown
    Berakningstillstand T;
    // The row's place in the tree of the list it belongs to; none for a case of no list.
    Natuppgifter natet;

    double Strom() const { return visat.Strom; }              // per cable, whole amperes; 0: none
    double Skyddsvarde() const { return visat.Skyddsvarde; }  // the figure StromInst shows
    double Area() const { return T.Kabelarea.tal(); }         // typed on page 0, found on page 1
    float Tot_Faktor() const { return T.Tot_Faktor; }
    bool Area_Hittad() const { return visat.Area_Hittad; }  // page 1: a standard area meets the setting
    bool Har_Vinnare() const { return T.Vald_RorLuft || T.Vald_DirLuft || T.Vald_Mark1 || T.Vald_Mark2; }
};

}  // namespace dim
