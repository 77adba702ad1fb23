#pragma once
// Whole files in and out. A file is written through Utfil: only a plain file that the user
// may write is replaced, and only once the new text is complete.

#include <optional>
#include <string>
#include <string_view>

namespace dim {

// Nothing, with a Swedish message naming the file in fel, when the file cannot be read.
std::optional<std::string> Las_Fil(const std::string& sokvag, std::string& fel);

// False, with a Swedish message naming the file in fel, when the text could not take the
// file's place; the file is then as it was.
bool Skriv_Fil(const std::string& sokvag, std::string_view text, std::string& fel);

}  // namespace dim
