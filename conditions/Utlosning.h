#pragma once
// Automatic disconnection by IEC 60364-4-41: the smallest earth-fault current at the end
// of the cable must reach the current Ia that surely operates the device in time.
//   Z0 = 0,95 · U0 / Ik1,  z = √((ρ1 fas / S + ρ1 PE / S_PE)² + (2λ)²) per metre,
//   Ik1 slut = 0,95 · U0 / (Z0 + z · L / m),
// where m = N, except for a fuse on each cable (m = 1: the faulty cable clears alone).

#include "conditions/Villkorsfall.h"

#include <optional>

namespace dim {

struct Utlosningsresultat {
    double Tid = 0;            // required disconnection time, s
    double Z0 = 0;             // Ω
    double Z_Per_Meter = 0;    // z, Ω/m
    double Ik1_Slut = 0;       // A
    std::optional<double> Ia;  // none for a fuse above the table's last rating
    bool Uppfyllt = false;
};

// 0,4 s or 5 s: automatic follows the circuit, 0,4 s to a final circuit of fixed equipment
// up to 32 A and to one with socket-outlets up to 63 A, 5 s to the rest.
double Utlosningstid_Sekunder(const Villkorsfall& v);

// m: the number of cables that share the fault current.
double Felstromsvagar(const Villkorsfall& v);

// The Ia of the case's device at its required time.
std::optional<double> Utlosningsstrom(const Villkorsfall& v);

// gG fuse at a rating: 5 s from the IEC 60269-1 gates and DIN VDE 0100-600 supplement 1,
// 0,4 s from the supplement up to 80 A and the 0,1 s gate above. A value between two ratings
// takes the next one up; above 1250 A there is none.
std::optional<double> Ia_Sakring(double skyddsvarde, double tid);

// Z0 and z; both need an Ik1 at the start only where noted.
double Ursprungsimpedans(const Villkorsfall& v);  // needs Ik1
double Slingimpedans_Per_Meter(const Villkorsfall& v);

// Ik1 at the end of a cable of the length given; needs an Ik1 at the start.
double Ik1_Vid(const Villkorsfall& v, double langd);

// Needs an Ik1 at the start.
Utlosningsresultat Utlosning(const Villkorsfall& v);

}  // namespace dim
