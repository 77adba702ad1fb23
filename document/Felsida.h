#pragma once
// The page of the whole-list printout for a row that could not be read, drawn on a report
// surface: what became of the row, a blank line, and why, every line broken to the page's
// width. Positions are in twips from the corner inside the circuit pages' margins.

#include "document/Sammanstallningssida.h"
#include "report/Rityta.h"

#include <string>
#include <vector>

namespace dim {

// Where a line may break: at any blank, or at a blank that parts no number from its unit
// ("450 A", "2,5 mm²"), which a reader of a table would take for a figure of its own.
enum class Brytpunkter { Blanker, Tal_Med_Enhet };

// A line of text in the pieces a line may break between; joined with one blank each they
// give the line again.
std::vector<std::string> Brytbara_Delar(const std::string& rad, Brytpunkter brytpunkter);

// The text in lines no wider than bredd: a line end in the text ends a line, a line breaks
// at its last break point that fits, and a piece wider than bredd alone breaks between its
// characters, so that nothing stands past the edge.
std::vector<std::string> Radbruten(const std::string& text, int bredd, const Sidmall& mall,
                                   Brytpunkter brytpunkter = Brytpunkter::Blanker);

// fel: the row's errors. Lines that would reach the footer's line, the page's last, are left
// out; mall.radhojd is a line of the surface's font.
void Rita_Felsida(Rityta& yta, const std::string& fel, const Sidmall& mall);

}  // namespace dim
