#pragma once
// One circuit of the open cable list: its name, its case (every input of the window), and
// the result texts of sizing that case, as the list mode sizes a row. A row that the file
// could not read keeps its errors and its cells as the file gave them, and is written back
// so, until the user sets it in the window; its case is then what the cells it could read
// set. Cells in columns the list does not know stay with the row either way, and go back
// into their columns.

#include "cablelist/Radfall.h"
#include "cablelist/Radinatet.h"
#include "records/Kabelfall.h"

#include <string>
#include <vector>

namespace dim {

struct Projektrad {
    std::string Beteckning;
    std::string Anteckning;
    Kabelfall fall;
    Radresultat resultat;
    std::string fel;
    // By column of the document: while fel is set, every cell as read, the name's included;
    // otherwise the cells of the columns that are no input. Empty where all would be.
    std::vector<std::string> celler;
    // The case is the row's own, read or set, and sized; a row of blank cells has none.
    bool inmatad = false;
    // What the installation's tree takes of the row sized alone.
    Radgrund grund;

    // Why the row is not sized: its own cells (fel), or the tree (a `Matas från` it refuses,
    // a feeder with a fault), which leaves its cells as they are.
    const std::string& felet() const { return fel.empty() ? resultat.fel : fel; }

    // A row of blank cells: no inputs of its own, no results.
    bool tom() const { return Beteckning.empty() && Anteckning.empty() && fel.empty() && !inmatad; }
    friend bool operator==(const Projektrad&, const Projektrad&) = default;
};

}  // namespace dim
