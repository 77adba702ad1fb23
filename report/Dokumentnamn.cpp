#include "report/Dokumentnamn.h"

#include "common/Talformer.h"
#include "dimensioning/Parallella.h"
#include "records/Listindex.h"
#include "records/Kabelfalt.h"

namespace dim {
namespace {

// "Cu/Cu" is copper through and through: "Cu"; "Al/Cu" keeps both, "AlMg/" its conductor.
std::string material(const std::string& m)
{
    const auto snedstreck = m.find('/');
    if (snedstreck == std::string::npos) return m;
    const std::string ledare = m.substr(0, snedstreck), skarm = m.substr(snedstreck + 1);
    return skarm.empty() || skarm == ledare ? ledare : ledare + "-" + skarm;
}

// Letters, digits, blanks and a few signs stand; a slash becomes a dash, the rest goes.
std::string ascii(const std::string& s)
{
    std::string ut;
    for (char c : s) {
        if (c == '/')
            ut += '-';
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == ',' ||
                 c == '.' || c == '-')
            ut += c;
    }
    return ut;
}

}  // namespace

std::string Dokumentnamn(const Utfall& u, char decimaltecken)
{
    namespace p = kabelfaltposter;
    // Cables in parallel as the calculation counts them, before the area: "Kabel 2x95 mm2".
    const double antal = Antal_Parallella(u.fall.Paraledn);
    std::string namn = "Kabel ";
    if (antal > 1) namn += GenerelltTal(antal, decimaltecken) + "x";
    namn += GenerelltTal(u.T.Kabelarea, decimaltecken) + " mm2 ";
    if (u.T.Ledningstyp == Ledningstyp::Hangspiral_ALUS)
        namn += "ALUS";
    else
        namn += material(Vald_Post(p::Material, u.T.Ledarmaterial)) + " " + Vald_Post(p::Isol, u.T.Isoleringstyp);
    namn = ascii(namn);
    while (!namn.empty() && namn.back() == ' ') namn.pop_back();
    return namn;
}

}  // namespace dim
