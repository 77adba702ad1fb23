/*
 * Turns error numbers and file types into Swedish reasons and sets them into a full message about
 * a path.
 */
#include "cablelist/Filorsak.h"

#include "cablelist/Celltext.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

namespace dim {

std::string Filorsak(int felnummer, bool skriva)
{
    switch (felnummer) {
    // A file to be written need not exist, so ENOENT then means that its folder is missing.
    case ENOENT: return skriva ? "mappen finns inte" : "filen finns inte";
    case EACCES:
    case EPERM: return "behörighet saknas";
    case EISDIR: return "det är en mapp";
    case ENOTDIR: return "en del av sökvägen är ingen mapp";
    case ENOSPC: return "disken är full";
    case EDQUOT: return "diskkvoten är slut";
    case EFBIG: return "filen blir för stor";
    case EROFS: return "filsystemet är skrivskyddat";
    case ELOOP: return "för många symboliska länkar i sökvägen";
    case ENAMETOOLONG: return "sökvägen är för lång";
    case EIO: return "in- eller utmatningsfel på disken";
    case ENOMEM: return "minnet räcker inte";
    case EMFILE:
    case ENFILE: return "för många öppna filer";
    case EBUSY:
    case ETXTBSY: return "filen används";
    // The number is given too, since strerror's text follows the locale.
    default: return "systemfel " + std::to_string(felnummer) + " (" + std::strerror(felnummer) + ")";
    }
}

// Expects the mode from a stat call. A type with no branch of its own, such as a folder, gets the
// general last text.
std::string Ingen_Vanlig_Fil(mode_t slag)
{
    if (S_ISCHR(slag) || S_ISBLK(slag)) return "det är ingen vanlig fil utan en enhet";
    if (S_ISFIFO(slag)) return "det är ingen vanlig fil utan en namngiven rörledning (FIFO)";
    if (S_ISSOCK(slag)) return "det är ingen vanlig fil utan ett uttag (socket)";
    return "det är ingen vanlig fil";
}

// The closing full stop is added here, so orsak must come without one. Citerad makes invisible
// characters in the path show as codes.
std::string Filmeddelande(const char* vad, const std::string& sokvag, const std::string& orsak)
{
    return std::string(vad) + " " + Citerad(sokvag) + ": " + orsak + ".";
}

}  // namespace dim
