#pragma once
// Whole files in and out. The output goes to a temporary file beside the target, which is
// renamed over it at the end: an interrupted or failed run leaves the target as it was and
// no half-written list behind.

#include <optional>
#include <string>
#include <string_view>

namespace dim {

// Nothing, with a Swedish message naming the file in fel, when the file cannot be read.
std::optional<std::string> Las_Fil(const std::string& sokvag, std::string& fel);

bool Skriv_Fil(const std::string& sokvag, std::string_view text, std::string& fel);

}  // namespace dim
