#pragma once
// The currents that bound a device's operating range, for the selectivity of two devices
// in series. I_nf: the device surely does not operate within the conventional time; I_f: it
// surely does; I_m,min: the lowest current at which it may operate at once.
//   gG fuse (IEC 60269-1): I_nf 1,25·In and I_f 1,6·In for In ≥ 16 A; 1,5·In and 1,9·In for
//     4 < In < 16 A; 1,5·In and 2,1·In for In ≤ 4 A; I_m,min its Imin 0,1 s (IEC 60269-2).
//   MCB (IEC 60898-1): I_nf 1,13·In, I_f 1,45·In; I_m,min the low end of the band, 3, 5 or
//     10 × In for B, C and D.
//   MCCB and circuit-breaker (IEC 60947-2): I_nf 1,05·Ir, I_f 1,30·Ir; I_m,min 0,8 × Ii.
// Fuses on each of N parallel cables take their band from the rating per cable and carry N
// times its currents.

#include "conditions/Villkorsfall.h"

#include <optional>

namespace dim {

struct Skyddsdata {
    Villkorsskydd Typ = Villkorsskydd::Gemensam_Sakring;
    // In per cable for Individuell säkring, In of a common fuse or an MCB, Ir of the rest:
    // the value the conditions take.
    double Varde = 0;
    Brytarkarakteristik Karakteristik = Brytarkarakteristik::C;  // MCB only
    double Momentan = 0;                                         // Ii, MCCB and Effektbrytare only
    double Parallella = 1;                                       // N
};

struct Skyddsgranser {
    double I_nf = 0, I_f = 0;       // A, the whole device
    std::optional<double> I_m_min;  // A; none for a fuse below the table's first rating
};

bool Ar_Sakring(Villkorsskydd s);

// The rating of the whole: N times the rating per cable for Individuell säkring.
double Samlad_Markstrom(const Skyddsdata& s);

// Imin 0,1 s of a gG fuse by IEC 60269-2. A rating between two steps takes the step below,
// so the limit stays on the safe side (35 A takes 32 A's figure); none below 2 A.
std::optional<double> Imin_01s_Sakring(double in);

Skyddsgranser Granser(const Skyddsdata& s);

}  // namespace dim
