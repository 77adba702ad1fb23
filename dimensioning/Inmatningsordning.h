#pragma once
// The order in which a row's inputs are set, one for every place a row is brought to its
// case: a fresh window, set control by control as a user would, and a case without a
// window, set through the input rules. Every rule that one input has over another runs
// before the other is set: the cable type before the material, insulation and installation
// boxes it forces; the parallel count before the grouping counts it refills; the ground
// boxes before the spacing their tick resets.

#include "records/Kabelfall.h"
#include "records/Radval.h"

#include <string>

namespace dim {

// Where a row's inputs go, one at a time.
class Inmatningsmal {
public:
    virtual ~Inmatningsmal() = default;
    // A list, an option group, the page or the touch box: the item's index, or the tick.
    virtual void valj(int Kabelfall::*falt, int index) = 0;
    // A box's text typed and then left, so that its rule runs; an emptied box is not left
    // and stays empty, as a box the user has just emptied.
    virtual void skriv(std::string Kabelfall::*falt, const std::string& text) = 0;
    // An installation box ticked (1) or unticked (0).
    virtual void kryssa(Forlaggningsruta ruta, int varde) = 0;
    // An input of the other conditions, which the sizing does not read.
    virtual void villkor(int Kabelfall::*falt, int index) = 0;
    virtual void villkor(std::string Kabelfall::*falt, const std::string& text) = 0;
};

// Sets each input the row holds, in the one order. The boxes the row leaves out are
// unticked first, then its own are ticked in window order, so that a rule which unticks a
// box (a cable that only hangs in air) has the last word; the hanging box comes before the
// material and insulation: with it ticked, ALUS and bare conductors force both, without it
// they keep what the row says.
void Ange_Radval(const Radval& val, Inmatningsmal& mal);

// Every input of a case, as a row; a list or option group with nothing selected stays unset.
Radval Radval_For(const Kabelfall& fall);

}  // namespace dim
