#pragma once
// What a list row's place in the installation's tree adds to its other conditions, as plain
// lines and verdicts: the conditions window and the report show them beside their own. A
// case that is no row of a list has none.

#include <string>
#include <vector>

namespace dim {

struct Natvillkorsrad {
    enum class Bedomning { Uppfyllt, Ej_Uppfyllt, Ej_Kontrollerat };
    std::string namn;     // "Brytvillkoret"
    std::string utslag;   // "Uppfyllt", "Ej uppfyllt: …", "Ej kontrollerat: …", or a verdict of its own words
    std::string siffror;  // lines apart by '\n'
    Bedomning bedomning = Bedomning::Ej_Kontrollerat;
    bool operator==(const Natvillkorsrad&) const = default;
};

struct Natuppgifter {
    std::vector<std::string> rader;
    std::vector<Natvillkorsrad> villkor;
    std::vector<std::string> anmarkningar;  // notes on the verdicts, after them
    bool tomma() const { return rader.empty() && villkor.empty() && anmarkningar.empty(); }
    bool operator==(const Natuppgifter&) const = default;
};

}  // namespace dim
