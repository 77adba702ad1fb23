#pragma once
// Why a file could not be read or written, in Swedish, from the system's error number: the
// program's messages stay Swedish whatever the locale, which the C library's texts follow.

#include <string>

namespace dim {

std::string Filorsak(int felnummer, bool skriva);

// "Kan inte skriva ”ut.csv”: det är en mapp."
std::string Filmeddelande(const char* vad, const std::string& sokvag, const std::string& orsak);

}  // namespace dim
