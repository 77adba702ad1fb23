#include "report/Sidhuvud.h"

namespace dim {
namespace {

// Twips from the margin's top, as the list's pages have it.
constexpr int Huvudtopp = -700;
constexpr int Huvudlinje = -300;

}  // namespace

void Rita_Sidhuvud(Rityta& yta, const Sidhuvud& huvud, int bredd,
                   const std::function<int(const std::string&)>& textbredd)
{
    yta.Satt_Position({0, Huvudtopp});
    yta.Skriv_Rad(huvud.namn);
    yta.Satt_Position({bredd - textbredd(huvud.fil), Huvudtopp});
    yta.Skriv_Rad(huvud.fil);
    yta.Linje({0, Huvudlinje}, {bredd, Huvudlinje});
}

std::string Dokumentnamn_For_Rad(const std::string& beteckning, const std::string& dokumentnamn)
{
    // What no file system or print queue takes: the separators, the control characters and
    // the signs a shell or a dialog reads.
    std::string namn;
    for (unsigned char c : beteckning) {
        if (c < 0x20 || c == 0x7F) continue;
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
            namn += '-';
        else
            namn += static_cast<char>(c);
    }
    while (!namn.empty() && (namn.front() == ' ' || namn.front() == '.' || namn.front() == '-')) namn.erase(0, 1);
    while (!namn.empty() && namn.back() == ' ') namn.pop_back();
    return namn.empty() ? dokumentnamn : namn + " " + dokumentnamn;
}

}  // namespace dim
