#pragma once
// A list row in the installation: what the tree takes of a row sized alone, and the row's
// results once the tree has carried its start figures down. The list mode and the document
// share it, so that a row gives the same results in both.
//
//   row -> sized alone (Utfall) -> Radgrund -> Natrad -> Ledningsnat
//   Radgrund + the tree's Natutfall -> Villkorsfall_I_Natet -> Kontrollera -> Radresultat

#include "cablelist/Radfall.h"
#include "conditions/Villkorsbedomning.h"
#include "conditions/Villkorsfall.h"
#include "dimensioning/Utfall.h"
#include "network/Genomslapp.h"
#include "network/Ledningsnat.h"
#include "network/Natrad.h"
#include "records/Natuppgifter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dim {

// What the tree and the row's own checks need of a row sized alone, kept with the row so
// that an edit of another row re-checks it without sizing it again.
struct Radgrund {
    Villkorsbedomning::Lage lage = Villkorsbedomning::Lage::Ingen_Langd;
    std::optional<Villkorsfall> fall;  // the conditions' case, where they check the row
    Brist brist = Brist::Ingen;        // what a row that is not checked lacks as a feeder
    int fasfaktor = 1;
    std::optional<double> ik1, ik3, brytformaga;
    bool fel = false;  // refused for a cell of its own

    friend bool operator==(const Radgrund&, const Radgrund&) = default;
};

// From the conditions judged on the case as sized. fel: the row's cells are refused, or its
// figures cannot be shown.
Radgrund Radgrund_For(const Utfall& u, const Villkorsbedomning& b, bool fel);
// A row whose cells could not be read: it feeds nothing that can be sized.
Radgrund Radgrund_For_Felrad();

// The names are the row's; the tree copies them.
Natrad Natrad_For(const Radgrund& g, std::string_view beteckning, std::string_view matasFran);

// The name of a row as the tree compares it: as a cell is read, trimmed at its ends.
std::string Natnamn(std::string_view beteckning);

// The row's results in the tree, its sizing's texts given: on a checked row the conditions
// run on the start figures from its feeder, with the columns of the tree and the device
// checks filled; a row the tree refuses, or does not size, gets the reason as its error and
// no results; a row it does not check keeps its sizing only. A row refused for its own cells
// is the caller's. A refused row keeps the sizing's texts beside its reason, not to be shown.
Radresultat Radresultat_I_Natet(const Radgrund& g, const Resultattexter& dimensionering, const Ledningsnat& nat,
                                std::size_t rad, char decimaltecken = ',');
// The same where the row's conditions were judged alone already (ensam): where the tree
// leaves its case as it was, that judgement stands and is not made again.
Radresultat Radresultat_I_Natet(const Radgrund& g, const Villkorsbedomning& ensam, const Resultattexter& dimensionering,
                                const Ledningsnat& nat, std::size_t rad);

// A verdict of the tree's checks, as the other conditions give theirs.
struct Natvillkor {
    enum class Bedomning { Uppfyllt, Ej_Uppfyllt, Ej_Kontrollerat };
    std::string namn;  // "Brytvillkoret"
    std::string siffror;
    Bedomning bedomning = Bedomning::Ej_Kontrollerat;
    std::string orsak;    // why not met or not checked
    std::string verdikt;  // a verdict of its own words ("Selektivt upp till 1000 A"), in place of "Uppfyllt"
    // "Uppfyllt", "Ej uppfyllt: …", "Ej kontrollerat: …"
    std::string utslag() const;
};

// What the window "Övriga villkor" and the report's "ÖVRIGA VILLKOR" say of a row's place in
// the tree: where its start values come from, why it is not checked, the circuit kind, the
// total drop, and the verdicts of breaking capacity and selectivity; and a breaker's
// let-through at Ik3 max, which the short-circuit condition takes in as the column does.
struct Natredovisning {
    std::optional<Natuppgifter::Start> start;  // where the tree checks the row
    // Why the tree leaves the row's conditions unchecked: the list's error where it refuses the
    // row, or the feeder that cannot be checked.
    std::string ej_kontrollerad;
    std::vector<std::string> rader;
    std::vector<Natvillkor> villkor;
    std::optional<Genomslappsresultat> genomslapp;
};
Natredovisning Redovisa_I_Natet(const Radgrund& g, const Ledningsnat& nat, std::size_t rad, char decimaltecken = ',');
// The same for a row that stands alone, a tree of its own.
Natredovisning Redovisa_Ensam(const Radgrund& g, std::string_view beteckning, char decimaltecken = ',');
// The same as the plain lines and verdicts a case carries to the window and the report.
Natuppgifter Som_Natuppgifter(const Natredovisning& r);

// The note beside a selectivity verdict.
inline constexpr const char* Selektivitetsnotis =
    "Selektiviteten är bedömd enbart efter standardernas gränser; tillverkarens selektivitetstabeller kan ge "
    "högre gränser.";

// The results of a row that no other row feeds or is fed from: a tree of that row alone.
Radresultat Radresultat_Ensam(const Radgrund& g, const Resultattexter& dimensionering, std::string_view beteckning = {},
                              char decimaltecken = ',');
Radresultat Radresultat_Ensam(const Radgrund& g, const Villkorsbedomning& ensam, const Resultattexter& dimensionering);

}  // namespace dim
