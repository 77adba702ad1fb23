#pragma once
// The summary page of the whole-list printout, drawn on a report surface: the head with the
// page's name at the left and the file's at the right over a line, and the table of the
// circuits. Positions are in twips from the corner inside the page's margins, the circuit
// pages' margins; the head stands above them, where the circuit pages have theirs.

#include "document/Sammanfattning.h"
#include "report/Rityta.h"

#include <functional>
#include <string>
#include <vector>

namespace dim {

class Kabelprojekt;

// The page as the device will draw it.
struct Sidmall {
    int bredd = 0;    // between the margins
    int hojd = 0;     // between the margins
    int radhojd = 0;  // one line of the table's font
    // A text's width in the table's font.
    std::function<int(const std::string&)> textbredd;
};

// The columns the summary shows: the name, the cable and the device, and the others only
// where some row has a figure or a verdict in them.
std::vector<Sammanfattningskolumn> Sammanstallningens_Kolumner(const Kabelprojekt& projekt);

// Each column's texts at their widest (a name with its indent), and the gap.
std::vector<int> Innehallsbredder(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                                  const Sidmall& mall);

// The least each column takes with no word broken: its widest word, the heading's or a
// text's (a name's with its indent), and the gap.
std::vector<int> Ordbredder(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                            const Sidmall& mall);

// How much the table must break to fit the page, from least to most. A heading breaks at
// its blanks only, while the page has room for every heading's longest word.
enum class Brytning {
    Ingen,                // every text and heading on one line
    Rubrikernas_Blanker,  // headings break at their blanks
    Blanker,              // the widest texts break at their blanks; no word breaks
    Tecken,               // the widest texts break, a long word between its characters
};
Brytning Tabellens_Brytning(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                            const Sidmall& mall);

// The columns' widths, the texts' first: as wide as their texts and headings; else the
// headings break at their blanks; else the widest columns give up room, all of them to one
// width, down to their longest words, the headings' among them; else below those, but not
// below a heading's longest word where the page has room for them all.
std::vector<int> Kolumnbredder(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                               const Sidmall& mall);

// The lines the table takes: its headings' and each row's, as tall as its cell of the most.
int Tabellens_Rader(const Kabelprojekt& projekt, const Sidmall& mall);

// The text, cut to the width with "…" where it is wider.
std::string Kortad(const std::string& text, int bredd, const Sidmall& mall);

// Where each summary page begins in the tree: as many whole rows as fit, each row as tall as
// its cell of the most lines; a row taller than a page stands alone on one.
std::vector<int> Sammanstallningens_Sidstarter(const Kabelprojekt& projekt, const Sidmall& mall);

void Rita_Sidhuvud(Rityta& yta, const std::string& namn, const std::string& fil, const Sidmall& mall);

// Rows forsta to forsta + antal - 1 of the installation's tree under the columns' headings:
// each row followed by the rows it feeds, its name indented under its feeder's. A text wider
// than its column breaks onto further lines of its row, at its blanks, a long word between
// its characters; nothing is cut.
void Rita_Sammanstallning(Rityta& yta, const Kabelprojekt& projekt, int forsta, int antal, const Sidmall& mall);

}  // namespace dim
