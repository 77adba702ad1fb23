#pragma once
// A whole cable list: the heading row names the columns, every further row is sized on a
// fresh window and written back with its input columns as read, the five result texts and
// the error column. A row that cannot be read carries its errors and no results; a row
// whose cells are all blank stays blank; no row is dropped.

#include <optional>
#include <string>
#include <string_view>

namespace dim {

struct Listresultat {
    std::string text;  // the list as written, in the input's dialect
    int rader = 0;     // rows below the heading, blank ones included
    int felrader = 0;  // rows with a text in the error column
};

// Nothing, with the reason in fel, when the text is no list: not UTF-8, a quoted field that
// never ends, or not even a heading row.
std::optional<Listresultat> Dimensionera_Lista(std::string_view text, std::string& fel);

}  // namespace dim
