#pragma once
// What a list row's place in the installation's tree adds to its other conditions, as plain
// lines and verdicts: the conditions window and the report show them beside their own. A
// case that is no row of a list has none.

#include <optional>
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
    // Where the tree checks the row: the figures its own conditions start from.
    struct Start {
        bool Matad = false;             // fed from another row
        std::optional<double> Ik1;      // A, at the start: on a fed row the feeder's at its end
        double Spanningsfall = 0;       // %, from the point of connection to the row's start
        bool Fordelningskrets = false;  // it feeds other rows
        std::string Matare;             // the feeding row's name, on a fed row
        bool operator==(const Start&) const = default;
    };
    std::optional<Start> start;  // none where the tree does not check the row
    // The start figures of a row fed from another; none on a row at a point of connection.
    const Start* matad() const { return start && start->Matad ? &*start : nullptr; }
    // Why the list leaves the row's conditions unchecked (the tree refuses the row, or its
    // feeder cannot be checked): the window and the report then do not judge it alone either.
    std::string ej_kontrollerad;
    // A breaker's let-through at Ik3 max at the row's start, which its short-circuit condition
    // must meet as well as the faults at Ik1 min. None for a fuse.
    struct Genomslapp {
        Natvillkorsrad::Bedomning bedomning = Natvillkorsrad::Bedomning::Ej_Kontrollerat;
        double Ik3 = 0;     // A
        double I2t = 0;     // A²s, the maker's
        double Tal = 0;     // min(k²S², k²S_PE²), A²s
        std::string orsak;  // why it was not checked
        bool operator==(const Genomslapp&) const = default;
    };
    std::optional<Genomslapp> genomslapp;
    std::vector<std::string> rader;
    std::vector<Natvillkorsrad> villkor;
    std::vector<std::string> anmarkningar;  // notes on the verdicts, after them
    bool tomma() const { return rader.empty() && villkor.empty() && anmarkningar.empty(); }
    bool operator==(const Natuppgifter&) const = default;
};

}  // namespace dim
