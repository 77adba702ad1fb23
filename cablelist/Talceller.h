#pragma once
// The cells that hold what a user types into a number box of the window: the area or device
// setting and the counts. A cell is taken as the box would take it without its red frame,
// after the thousands marks a Swedish spreadsheet writes ("1 250" with U+00A0 or U+202F) are
// taken out; anything else is the row's error, naming the column, the value and what is
// expected, so that a mistyped cell is never sized as some other number. An emptied box
// ("[]") stays empty, as the window leaves it.

#include <string>
#include <string_view>

namespace dim {

// A number greater than 0; "1.000" and "1,000" are refused, since a spreadsheet may have
// meant a thousand. `text` becomes the box's text, read or not.
std::string Las_Talcell(std::string_view kolumn, const std::string& cell, std::string& text);

// A whole number of 1 or more.
std::string Las_Antalscell(std::string_view kolumn, const std::string& cell, std::string& text);

}  // namespace dim
