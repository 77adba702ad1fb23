#pragma once
// How a cell's text is read and quoted in messages: blanks around a value are the
// spreadsheet's, not the user's, and a value in a message stands in Swedish quotation
// marks, which a CSV field carries without doubling.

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

inline std::string Citerad(std::string_view s) { return "\u201D" + std::string(s) + "\u201D"; }

}  // namespace dim
