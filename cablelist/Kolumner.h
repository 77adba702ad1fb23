#pragma once
// The columns of a cable list: each input of the window by the label a user sees, or by
// the control's own name, and how a cell becomes that input. One column for each entry of
// the field table (records/Kabelfalt.h), in its order, between the name and the note:
// headings, items and the reading of a cell are the table's, which the window's controls
// take their items from too.

#include "dimensioning/Resultat.h"
#include "records/Radval.h"
#include "records/Kabelfall.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dim {

struct Kolumn {
    std::string rubrik;    // "Kabeltyp"
    std::string kortnamn;  // "Ledning"; empty where the column has no control
    // Reads a cell that is not blank into the row's inputs; gives the error text (naming
    // the column as the file heads it, and the value), or an empty text.
    std::function<std::string(std::string_view kolumn, const std::string& cell, Radval& val)> las;
    // The cell that reads back as the case's input; empty for a list with nothing selected.
    std::function<std::string(const Kabelfall& fall)> skriv;
};

// The circuit's name, carried through untouched.
inline constexpr std::string_view Kolumn_Beteckning = "Beteckning";
// A note per circuit, carried through untouched as the name is.
inline constexpr std::string_view Kolumn_Anteckning = "Anteckning";
// The results, in the order they are written, and the error column after them.
struct Resultatkolumn {
    std::string_view rubrik;
    std::string Resultattexter::*text;
};
inline constexpr Resultatkolumn Resultatkolumner[] = {
    {"Strömvärde", &Resultattexter::Stromv},
    {"Förläggningssätt", &Resultattexter::Forlsatt},
    {"Reduktionsfaktor", &Resultattexter::RedtionFaktor},
    {"Resultat", &Resultattexter::ResText},
    {"Skyddets inställning", &Resultattexter::StromInst},
};
static_assert(Alla_Resultattexter<std::size(Resultatkolumner)>, "a result text without its column");
inline constexpr std::string_view Kolumn_Fel = "Fel";
// The installation cell of a row with no box ticked; an empty cell keeps the window's ticks.
inline constexpr std::string_view Ingen_Forlaggning = "ingen";

class Kolumner {
public:
    Kolumner();
    // By heading or short name; nullptr for a column the list does not know.
    const Kolumn* hitta(std::string_view rubrik) const;
    const std::vector<Kolumn>& alla() const { return kolumner_; }

private:
    std::vector<Kolumn> kolumner_;
};

// Whether a heading names a column the program writes itself, which a list that was sized
// before carries and a new run replaces.
bool Ar_Utkolumn(std::string_view rubrik);

}  // namespace dim
