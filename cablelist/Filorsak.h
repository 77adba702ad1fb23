#pragma once
// Why a file could not be read or written, in Swedish, from the system's error number: the
// program's messages stay Swedish whatever the locale, which the C library's texts follow.

#include <sys/types.h>
#include <string>

namespace dim {

std::string Filorsak(int felnummer, bool skriva);

// Why a path that is there is no plain file: "det är ingen vanlig fil utan en enhet".
std::string Ingen_Vanlig_Fil(mode_t slag);

// "Kan inte skriva ”ut.csv”: det är en mapp."
std::string Filmeddelande(const char* vad, const std::string& sokvag, const std::string& orsak);

}  // namespace dim
