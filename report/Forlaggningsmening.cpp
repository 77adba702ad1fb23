/*
 * Puts together one Swedish sentence on how the cable is laid. Which installation it describes
 * comes from the calculation state u.T, while counts, positions and spacings are read from the
 * case u.fall. Fixed wordings are looked up by index in the tables; trays, ladders and groups in
 * the ground are composed from the case's options.
 */
#include "report/Forlaggningsmening.h"

#include "common/LasTal.h"
#include "common/Talformer.h"

#include <array>

namespace dim {
namespace {

// Indexed directly by Vald_DirLuft, so the order and the empty entry at 0 must stay. Entries 13
// and 14 are never returned, because Forlaggningsmening branches to rannor and stegar before the
// lookup.
constexpr std::array<const char*, 16> DirLuft_Meningar = {
    "",
    "Kabel förlagd i värmeisolerad vägg ",
    "Kabel förlagd i dörrfoder eller i fönsterkarm ",
    "Kabel förlagd i urfräsning i vägg ",
    "Kabel förlagd i hålrum ",
    "Kabel förlagd i kabelkanaler i hålrum ",
    "Kabel förlagd i öppen eller ventilerad kabelkanal ",
    "Kabel förlagd i kabelkanal som inte är hålrum eller öppen eller ventilerad ",
    "Kabel förlagd i installationsgolv ",
    "Kabel förlagd infälld i murad vägg ",
    "Kabel förlagd under undertak av trä ",
    "Kabel förlagd utanpå vägg, tak eller golv ",
    "Kabel förlagd på operforerd kabelränna ",
    "",  // trays: see rannor()
    "",  // ladders: see stegar()
    "Kabel upphängd fritt i luften eller på isolator ",
};

constexpr std::array<const char*, 8> RorLuft_Meningar = {
    "",
    "Kabel förlagd i rör i värmeisolerad vägg ",
    "Kabel förlagd i rör i dörrfoder eller fönsterkarm ",
    "Kabel förlagd i rör i hålrum ",
    "Kabel förlagd i rör i ingjutet i murvägg ",
    "Kabel förlagd i rör i oventilerad kabelkanal ",
    "Kabel förlagd i rör i öppen eller ventilerad kabelkanal ",
    "Kabel förlagd i rör utanpå vägg, tak eller golv ",
};

// Same order as the items in kabelfaltposter::RorAvst, since the option's index picks the clause:
// 2 gives "med 0,5 m avstånd mellan rören".
constexpr std::array<const char*, 4> RorAvst_Klausuler = {
    "utan avstånd mellan rören", "med 0,25 m avstånd mellan rören", "med 0,5 m avstånd mellan rören",
    "med 1 m avstånd mellan rören"};

constexpr std::array<const char*, 5> MarkAvst_Klausuler = {
    "utan avstånd mellan kablarna", "med en kabeldiameters avstånd mellan kablarna",
    "med 0,125 m avstånd mellan kablarna", "med 0,25 m avstånd mellan kablarna",
    "med 0,5 m avstånd mellan kablarna"};

const char* kablarnasAvstand(bool utan) { return utan ? "utan avstånd mellan kablarna" : "med avstånd mellan kablarna"; }

// The selected option's clause; none while no option is selected.
template <std::size_t N>
std::string klausul(int valt, const std::array<const char*, N>& klausuler)
{
    // With -1 the clause is empty, and the sentence ends after "i mark ".
    if (valt < 0 || static_cast<std::size_t>(valt) >= N) return {};
    return klausuler[static_cast<std::size_t>(valt)];
}

// Turns a zero-based list index into a count: index 1 is written as 2.
std::string antal(int valtIndex) { return SignedText(Varde(valtIndex + 1)); }

// The count box separates one cable from a group: "1" gives false and "3" true, and only a group
// gets a spacing clause.
bool flera(const std::string& text) { return Las_Tal(text) > 1; }

std::string rannor(const Kabelfall& f)
{
    std::string s = f.Rannlok == 0 ? "Kabel förlagd horisontellt på " : "Kabel förlagd vertikalt på ";
    s += antal(f.Antrann) + " rännor ";
    if (flera(f.Luftkab)) s += kablarnasAvstand(f.Rannavst == 0);
    return s;
}

std::string stegar(const Kabelfall& f)
{
    const std::string tal = antal(f.Antsteg);
    if (!flera(f.Luftkab)) return "Kabel förlagd på " + tal + " stege eller trådgaller ";
    return "Kablarna förlagda på " + tal + " stege eller trådgaller " + kablarnasAvstand(f.Stegavst == 0);
}

}  // namespace

std::string Forlaggningsmening(const Utfall& u)
{
    constexpr int Perforerad_Ranna = 13, Stege = 14;
    const Kabelfall& f = u.fall;
    const int dir = u.T.Vald_DirLuft, ror = u.T.Vald_RorLuft;
    // The order of the tests is the precedence where several are set: DirLuft before RorLuft, then
    // pipes in the ground (Mark2) before cables laid directly in it (Mark1).
    if (dir >= 1 && dir <= 15) {
        if (dir == Perforerad_Ranna) return rannor(f);
        if (dir == Stege) return stegar(f);
        return DirLuft_Meningar[static_cast<std::size_t>(dir)];
    }
    if (ror >= 1 && ror <= 7) return RorLuft_Meningar[static_cast<std::size_t>(ror)];
    if (u.T.Vald_Mark2 > 0) {
        if (!flera(f.Markror)) return "Kabel är förlagd i rör i mark ";
        return "Kablar förlagda i rör i mark " + klausul(f.RorAvst, RorAvst_Klausuler);
    }
    if (u.T.Vald_Mark1 > 0) {
        if (!flera(f.Markkab)) return "Kabel förlagd direkt i mark ";
        return "Kablar förlagda direkt i mark " + klausul(f.MarkAvst, MarkAvst_Klausuler);
    }
    return {};
}

}  // namespace dim
