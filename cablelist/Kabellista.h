#pragma once
// A whole cable list: the heading row names the columns, every further row is sized on a
// fresh window and written back with its input columns as read, the five result texts and
// the error column. A row that cannot be read carries its errors and no results; a row
// whose cells are all blank stays blank; no row is dropped.
//
// The rows form an installation: a row whose `Matas från` names another row's Beteckning is
// fed from that row's end, whatever their order, and the rows are written in the file's order.
// The list is read twice, a row at a time: once to check that the whole file is a list and to
// find its widest row, then to size each row and write it as soon as it is sized. A list
// with a `Matas från` column also builds the tree in the first reading, from each row sized
// alone, and sizes each row again in the second on the figures carried down to it; a list
// without one has no fed rows, so each row is sized once, as a tree of its own. So the
// memory a list takes grows only by the tree's compact rows, and a file that is no list
// writes nothing at all.

#include "cablelist/Kalla.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dim {

struct Listsumma {
    int rader = 0;     // rows below the heading, blank ones included
    int felrader = 0;  // rows with a text in the error column
};

struct Listresultat : Listsumma {
    std::string text;  // the list as written, in the input's dialect
};

// Takes the written text piece by piece; false stops the run where it is.
using Listutskrift = std::function<bool(std::string_view)>;

// Nothing, with the reason in fel, when the source is no list: not UTF-8, a quoted field
// that never ends, a heading row beyond the bound of a row, not even a heading row, or a
// source that cannot be read. A run that ut stopped gives the rows sized until then.
std::optional<Listsumma> Dimensionera_Lista(Kalla& in, const Listutskrift& ut, std::string& fel);

std::optional<Listresultat> Dimensionera_Lista(std::string_view text, std::string& fel);

}  // namespace dim
