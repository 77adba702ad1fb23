#pragma once
// Every number typed or shown in the window is read through Las_Tal: a decimal comma or
// point, never a failure (text that does not begin with a number reads as 0), and no
// dependence on the C library's locale.

#include <string>
#include <string_view>

namespace dim {

double Las_Tal(std::string_view text);
inline double Las_Tal(const std::string& text) { return Las_Tal(std::string_view(text)); }
// A null pointer reads as 0.
double Las_Tal(const char* text);

}  // namespace dim
