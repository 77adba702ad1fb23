#include "window/Modellfonster.h"

#include "dimensioning/Inmatningsordning.h"
#include "window/Fonsterinmatning.h"
#include "window/NyOverlast.h"

#include <utility>

namespace dim {

Kabelfall Modellfonster::Las_Kabelfall() const { return f_.Las_Kabelfall(); }

void Modellfonster::Visa_Fall(const Kabelfall& start, const Kabelfall& fall)
{
    Tillampa(Radval_For(start), f_);
    Tillampa(Radval_For(fall), f_);
}

std::vector<Bevakning> Modellfonster::Bevaka_Indata(std::function<void(const Kontroll*)> hor)
{
    std::vector<Bevakning> ut;
    for (Kontroll* k : Indatakontroller(f_)) ut.push_back(k->bevaka([hor, k] { hor(k); }));
    return ut;
}

void Modellfonster::Visa_Natet(std::function<Natuppgifter(char decimaltecken)> kalla) { f_.Natet = std::move(kalla); }

// As a condition input's change: the sizing does not read the tree, so nothing is
// recalculated, and the conditions window and the review follow.
void Modellfonster::Natet_Andrat() { f_.Villkor_Change(); }

}  // namespace dim
