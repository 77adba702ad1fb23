#pragma once
// Automatic disconnection by IEC 60364-4-41: the smallest earth-fault current through the
// device must reach the current Ia that surely operates it in time. With
//   Z0 = 0,95 · U0 / Ik1 and z = √((ρ1 fas / S + ρ1 PE / S_PE)² + (2λ)²) per metre,
// each case checks one or two faults; I_dev is the current through the device, I_c the
// current in the faulted cable:
//   N = 1, the far end:                       I_dev = 0,95 · U0 / (Z0 + z · L), I_c = I_dev
//   one device for N ≥ 2 cables, the worst point along one cable, at N / (2(N − 1)) of it:
//                                             I_dev = 0,95 · U0 / (Z0 + z · L · N / (4(N − 1))), I_c = I_dev / 2
//   a fuse on each of N ≥ 2 cables joined at both ends,
//     A, the far end with every fuse in:     I_dev = 0,95 · U0 / (N · Z0 + z · L), I_c = I_dev
//     B, the start of one cable after its own fuse has operated, fed back through the others:
//                                             I_dev = 0,95 · U0 / ((N − 1) · Z0 + N · z · L), I_c = (N − 1) · I_dev

#include "conditions/Villkorsfall.h"

#include <optional>
#include <vector>

namespace dim {

enum class Felstalle {
    Slutet,             // N = 1: the far end
    Samsta_Punkten,     // one device for all cables: the worst point along one cable
    Slutet_Alla_Hela,   // a fuse on each cable: the far end, every fuse in
    Borjan_Bakatmatat,  // a fuse on each cable: the start of one cable, fed back through the others
};

struct Felfall {
    Felstalle Stalle = Felstalle::Slutet;
    double I_Skydd = 0;  // I_dev, through one device
    double I_Kabel = 0;  // I_c, in the faulted cable
};

struct Utlosningsresultat {
    double Tid = 0;          // required disconnection time, s
    double Z0 = 0;           // Ω
    double Z_Per_Meter = 0;  // z, Ω/m
    // At the far-end joint with every cable in, 0,95 · U0 / (Z0 + z · L / N): what a circuit
    // fed from there starts from.
    double Ik1_Slut = 0;
    std::vector<Felfall> Fel;  // the case's faults, one or two
    std::size_t Styrande = 0;  // the fault with the smallest I_dev
    std::optional<double> Ia;  // none for a fuse above the table's last rating
    bool Uppfyllt = false;

    double I_Skydd_Minst() const { return Fel.at(Styrande).I_Skydd; }
};

// 0,4 s or 5 s: automatic follows the circuit, 0,4 s to a final circuit of fixed equipment
// up to 32 A and to one with socket-outlets up to 63 A, 5 s to the rest.
double Utlosningstid_Sekunder(const Villkorsfall& v);

// The Ia of the case's device at its required time.
std::optional<double> Utlosningsstrom(const Villkorsfall& v);

// gG fuse at a rating: 5 s from the gates of IEC 60269-1 and IEC 60269-2 and DIN VDE 0100-600
// supplement 1 (the larger), 0,4 s from the supplement up to 80 A and the 0,1 s gate above.
// A value between two ratings takes the next one up; above 1250 A there is none.
std::optional<double> Ia_Sakring(double skyddsvarde, double tid);
// The largest current at which a gG fuse of the rating may still take 0,1 s (IEC 60269-2).
std::optional<double> Imax_01s_Sakring(double skyddsvarde);

// Z0 and z; Z0 needs an Ik1 at the start.
double Ursprungsimpedans(const Villkorsfall& v);
double Slingimpedans_Per_Meter(const Villkorsfall& v);

// The earth-fault current at the far-end joint of a cable of the length given, every cable
// in: 0,95 · U0 / (Z0 + z · L / N); needs an Ik1 at the start.
double Ik1_Vid(const Villkorsfall& v, double langd);

// The case's faults at a cable of the length given; needs an Ik1 at the start.
std::vector<Felfall> Felfall_Vid(const Villkorsfall& v, double langd);

// The smallest I_dev of the faults at that length; needs an Ik1 at the start.
double Minsta_Felstrom_Vid(const Villkorsfall& v, double langd);

// The longest length at which the smallest I_dev still reaches the current given, from the
// formulas solved for L; negative where not even 0 m does.
double Langd_For_Felstrom(const Villkorsfall& v, double strom);

// Needs an Ik1 at the start.
Utlosningsresultat Utlosning(const Villkorsfall& v);

}  // namespace dim
