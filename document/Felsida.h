#pragma once
// The page of the whole-list printout for a row that could not be read, drawn on a report
// surface: what became of the row, a blank line, and why, every line broken to the page's
// width. Positions are in twips from the corner inside the circuit pages' margins.

#include "document/Sammanstallningssida.h"
#include "report/Rityta.h"

#include <string>
#include <vector>

namespace dim {

// The text in lines no wider than bredd: a line end in the text ends a line, a line breaks
// at its last blank that fits, and a word wider than bredd alone breaks between its
// characters, so that nothing stands past the edge.
std::vector<std::string> Radbruten(const std::string& text, int bredd, const Sidmall& mall);

// fel: the row's errors. Lines that would reach the footer's line, the page's last, are left
// out; mall.radhojd is a line of the surface's font.
void Rita_Felsida(Rityta& yta, const std::string& fel, const Sidmall& mall);

}  // namespace dim
