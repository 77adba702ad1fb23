#pragma once
// What a typed number must look like for the calculation to take it as the user meant it.
// The calculation itself reads every text leniently (text without a number is 0, "2,5"
// parallel cables are 2.5); these rules only tell the user where that happens.

#include <string>

namespace dim {

// A positive number, with a decimal comma or point: the area or the device setting.
std::string Talregel(const std::string& text);
// A whole number of 1 or more: the parallel and grouping counts.
std::string Antalsregel(const std::string& text);

inline constexpr const char* Talfel = "Ange ett tal större än 0";
inline constexpr const char* Antalsfel = "Ange ett heltal, 1 eller fler";

}  // namespace dim
