#pragma once
// The other conditions of the window's case in words and figures, as the conditions window
// shows them and the report prints them: the inputs (with the defaults named), each
// condition with its figures and its verdict, and the longest length.

#include "dimensioning/Utfall.h"

#include <string>
#include <vector>

namespace dim {

class NyOverlast;

struct Villkorsutfall {
    enum class Bedomning { Uppfyllt, Ej_Uppfyllt, Ej_Kontrollerat };
    std::string namn;     // "Utlösningsvillkoret"
    // "Z0 = … mΩ, …\nfel vid kabelns slut: I = …": lines apart by '\n'
    std::string siffror;
    Bedomning bedomning = Bedomning::Ej_Kontrollerat;
    std::string orsak;  // why not met or not checked; empty when met
    // "Uppfyllt", "Ej uppfyllt: …", "Ej kontrollerat: …"
    std::string utslag() const;
};

struct Villkorsredovisning {
    bool langd = false;  // a length is given: the report has the section
    // Why nothing could be checked (bad inputs, a cable the conditions do not cover).
    std::vector<std::string> ej_kontrollerat;
    std::vector<std::string> indata;
    std::vector<Villkorsutfall> villkor;    // overload, disconnection, short-circuit, voltage drop
    std::vector<std::string> anmarkningar;  // advice beyond the verdicts, in the report only
    std::string storsta_langd;              // "120 m"
    Natuppgifter natet;                     // the row's place in its list's tree
};

Villkorsredovisning Redovisa_Villkor(const Utfall& u, char decimaltecken);

// What the figures assume, in one line.
inline constexpr const char* Villkorsantagande =
    "Antaget: ρ1 vid drifttemperatur; slingornas impedanser adderade som resistanser (på säkra sidan).";

// The report's section: its heading, the inputs, one line per condition and the longest
// length, and the lines and verdicts of the row's place in the tree. Empty without a length.
std::vector<std::string> Villkorsrader(const Villkorsredovisning& r);

}  // namespace dim
