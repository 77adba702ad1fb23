#pragma once
// The three conditions beside overload for one case, and the longest length at which the
// voltage drop and the disconnection are both met. Reads only the case: the sizing is not
// recalculated.
//
//   Villkorsfall -> Spanningsfall (Annex G) -> Utlosning (needs Ik1) -> Kortslutning
//   (needs Ik1 and a k) -> Storsta_Langd

#include "conditions/Kortslutning.h"
#include "conditions/Spanningsfall.h"
#include "conditions/Utlosning.h"
#include "conditions/Villkorsfall.h"

#include <cstdint>
#include <optional>

namespace dim {

// No cable is this long; a case whose drop is next to nothing stops here.
inline constexpr std::int64_t Storsta_Provade_Langd = 1'000'000'000;

// The overload condition of a chosen device: at most the largest value that the sizing allows.
struct Overlastresultat {
    double Skyddsvarde = 0;
    double Tillatet = 0;
    bool Uppfyllt = false;
};

Overlastresultat Overlast(const Villkorsfall& v);

struct Villkorsresultat {
    Overlastresultat Overlast;
    Spanningsfallsresultat Spanningsfall;
    std::optional<Utlosningsresultat> Utlosning;        // none without Ik1
    std::optional<Kortslutningsresultat> Kortslutning;  // none without Ik1 or without a k
    // Whole metres, rounded down; 0 where not even one metre meets both.
    std::int64_t Storsta_Langd = 0;
};

// Both conditions that the length decides, at a length in metres.
bool Uppfyllt_Vid(const Villkorsfall& v, double langd);

std::int64_t Storsta_Langd(const Villkorsfall& v);

Villkorsresultat Kontrollera(const Villkorsfall& v);

}  // namespace dim
