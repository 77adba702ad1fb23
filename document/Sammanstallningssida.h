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

// Each column as wide as its widest text (a name with its indent) and a gap; where the page is narrower, only the
// widest columns give up room, all of them to one width, so that none is cut while another
// has room to spare.
std::vector<int> Kolumnbredder(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                               const Sidmall& mall);

// The text, cut to the width with "…" where it is wider.
std::string Kortad(const std::string& text, int bredd, const Sidmall& mall);

int Rader_Per_Sida(const Sidmall& mall);

void Rita_Sidhuvud(Rityta& yta, const std::string& namn, const std::string& fil, const Sidmall& mall);

// Rows forsta to forsta + antal - 1 of the installation's tree under the columns' headings:
// each row followed by the rows it feeds, its name indented under its feeder's.
void Rita_Sammanstallning(Rityta& yta, const Kabelprojekt& projekt, int forsta, int antal, const Sidmall& mall);

}  // namespace dim
