#pragma once
// How a cell's text is read and quoted in messages: blanks around a value are the
// spreadsheet's, not the user's, and a value in a message stands in Swedish quotation
// marks, which a CSV field carries without doubling. A character that shows as nothing or
// as a plain blank (a byte order mark, a zero-width or non-breaking space, a control
// character) stands in a message as its code, "U+FEFF", so that the user sees why two
// names that look alike differ; a byte that is no UTF-8 (in a path) stands as "\xE5".

#include <string>
#include <string_view>

namespace dim {

inline std::string Trimmad(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// A text box's text in a cell. An empty cell leaves the box as the window starts it, so an
// emptied box is written "[]"; a text with blanks at its ends, which a cell loses, or one
// that begins with "[" stands inside brackets too: "[ 25]" is the text " 25".
inline constexpr std::string_view Tom_Ruta = "[]";

inline std::string Textcell(const std::string& text)
{
    if (!text.empty() && text.front() != '[' && Trimmad(text) == text) return text;
    return "[" + text + "]";
}

// The text of a cell read trimmed; the inverse of Textcell.
inline std::string Text_Ur_Cell(const std::string& cell)
{
    if (cell.size() >= 2 && cell.front() == '[' && cell.back() == ']') return cell.substr(1, cell.size() - 2);
    return cell;
}

std::string Synlig(std::string_view s);

inline std::string Citerad(std::string_view s) { return "\u201D" + Synlig(s) + "\u201D"; }

}  // namespace dim
