/*
 * Answers two questions in turn: which place in the help belongs to a control, and which file,
 * anchor and context number that place has. Faltets_Hjalpsida splits the object name into name and
 * index, settles the cases that depend on the page or the index, and leaves the rest to a table.
 * Hjalpstalle_For then turns the place into its address. Both work from constants alone, so they
 * keep no state between calls.
 */
#include "window/Hjalpsida.h"

#include <utility>

namespace dim {
namespace {

// One number per page of the help; the sections of a page share it.
constexpr int Villkorssidan = 1010;
constexpr int Listsidan = 1020;
constexpr int Granskningssidan = 1030;
constexpr int Natsidan = 1040;
constexpr int Kabelsidan = 1050;
constexpr int Skyddssidan = 1060;
constexpr int Luftsidan = 1070;
constexpr int Marksidan = 1080;
constexpr int Fliksidan = 1090;
constexpr int Forlaggningssidan = 1100;
constexpr int Faktorsidan = 1110;

// The name is compared without its index, so RorLuft_1 and RorLuft_7 find the same entry.
struct Faltplats {
    std::string_view namn;
    Hjalpsida sida;
};

// The controls whose section is the same on both pages, by the name before any index.
constexpr Faltplats Faltplatser[] = {
    {"InmatnBox", Hjalpsida::Skyddstyp},
    {"ResText", Hjalpsida::Resultat},
    {"StromInst", Hjalpsida::Resultat},
    {"Ledning", Hjalpsida::Kabeltyp},
    {"Paraledn", Hjalpsida::Parallella},
    {"Material", Hjalpsida::Material},
    {"Isol", Hjalpsida::Isolering},
    {"Isolberor", Hjalpsida::Berorbar},
    {"Forlsatt", Hjalpsida::Forlaggningssatt},
    {"RedtionFaktor", Hjalpsida::Reduktionsfaktor},
    {"Stromv", Hjalpsida::Lagsta_Stromvarde},
    {"LuftTemp", Hjalpsida::Lufttemperatur},
    {"Luftkab", Hjalpsida::Luftanhopning},
    {"DirLuft", Hjalpsida::Luft_Direkt},
    {"RorLuft", Hjalpsida::Luft_Ror},
    {"Rannlok", Hjalpsida::Ranna},
    {"Rannavst", Hjalpsida::Ranna},
    {"Antrann", Hjalpsida::Ranna},
    {"Stegavst", Hjalpsida::Stege},
    {"Antsteg", Hjalpsida::Stege},
    {"MarkTemp", Hjalpsida::Markforhallanden},
    {"Resistiv", Hjalpsida::Markforhallanden},
    {"ForlDjup", Hjalpsida::Markforhallanden},
    {"Mark1", Hjalpsida::Mark_Direkt},
    {"Markkab", Hjalpsida::Mark_Direkt},
    {"MarkAvst", Hjalpsida::Mark_Direkt},
    {"Mark2", Hjalpsida::Mark_Ror},
    {"Markror", Hjalpsida::Mark_Ror},
    {"RorAvst", Hjalpsida::Mark_Ror},
    {"Granska", Hjalpsida::Granskning},
    {"SkrivUt", Hjalpsida::Utskrift},
    {"Villkor", Hjalpsida::Villkor},
};

// "DirLuft_13" -> "DirLuft" and 13; a name without an index gives -1.
std::pair<std::string_view, int> namnOchIndex(std::string_view objektnamn)
{
    // The last underscore is taken, so a name may hold others before its index.
    const auto streck = objektnamn.rfind('_');
    // A name that ends in the underscore, such as "DirLuft_", has no digits after it and is
    // returned whole.
    if (streck == std::string_view::npos || streck + 1 == objektnamn.size()) return {objektnamn, -1};
    int index = 0;
    // The digits build the number from the left: for "13" index goes from 0 to 1 and then to 1 *
    // 10 + 3 = 13. One character that is no digit makes the whole text the name again.
    for (const char c : objektnamn.substr(streck + 1)) {
        if (c < '0' || c > '9') return {objektnamn, -1};
        index = index * 10 + (c - '0');
    }
    // The name is a view into objektnamn, so the caller's text must outlive it.
    return {objektnamn.substr(0, streck), index};
}

}  // namespace

Hjalpstalle Hjalpstalle_For(Hjalpsida sida)
{
    // There is no default, which lets a compiler warn when a new Hjalpsida has no case here.
    switch (sida) {
    case Hjalpsida::Start: break;
    case Hjalpsida::Villkor: return {"villkor.html", "", Villkorssidan};
    case Hjalpsida::Kabellista: return {"kabellista.html", "", Listsidan};
    case Hjalpsida::Granskning: return {"granskning.html", "granska", Granskningssidan};
    case Hjalpsida::Natet: return {"natet.html", "", Natsidan};
    // Shares file and number with Granskning and differs in the anchor alone, so a viewer given
    // only the number opens both at the same page.
    case Hjalpsida::Utskrift: return {"granskning.html", "utskrift", Granskningssidan};
    case Hjalpsida::Strominstallning: return {"flikar.html", "strominstallning", Fliksidan};
    case Hjalpsida::Kabelarea: return {"flikar.html", "kabelarea", Fliksidan};
    case Hjalpsida::Resultat: return {"flikar.html", "resultat", Fliksidan};
    case Hjalpsida::Kabeltyp: return {"kabel.html", "kabeltyp", Kabelsidan};
    case Hjalpsida::Material: return {"kabel.html", "material", Kabelsidan};
    case Hjalpsida::Isolering: return {"kabel.html", "isolering", Kabelsidan};
    case Hjalpsida::Berorbar: return {"kabel.html", "berorbar", Kabelsidan};
    case Hjalpsida::Parallella: return {"kabel.html", "parallella", Kabelsidan};
    case Hjalpsida::Skyddstyp: return {"skydd.html", "typer", Skyddssidan};
    case Hjalpsida::Forlaggningssatt: return {"forlaggningssatt.html", "", Forlaggningssidan};
    case Hjalpsida::Lagsta_Stromvarde: return {"forlaggningssatt.html", "lagsta", Forlaggningssidan};
    case Hjalpsida::Reduktionsfaktor: return {"reduktionsfaktor.html", "", Faktorsidan};
    case Hjalpsida::Lufttemperatur: return {"luft.html", "temperatur", Luftsidan};
    case Hjalpsida::Luftanhopning: return {"luft.html", "anhopning", Luftsidan};
    case Hjalpsida::Luft_Direkt: return {"luft.html", "direkt", Luftsidan};
    case Hjalpsida::Luft_Ror: return {"luft.html", "ror", Luftsidan};
    case Hjalpsida::Ranna: return {"luft.html", "ranna", Luftsidan};
    case Hjalpsida::Stege: return {"luft.html", "stege", Luftsidan};
    case Hjalpsida::Hangkabel: return {"luft.html", "hangkabel", Luftsidan};
    case Hjalpsida::Markforhallanden: return {"mark.html", "forhallanden", Marksidan};
    case Hjalpsida::Mark_Direkt: return {"mark.html", "direkt", Marksidan};
    case Hjalpsida::Mark_Ror: return {"mark.html", "ror", Marksidan};
    }
    // Start ends up here, as would a value outside the enumeration, so the function returns a
    // place for every input.
    return {"index.html", "", 0};
}

// For the input box and the page control, flik 1 gives the area and every other value the current
// setting; for other controls flik has no effect.
Hjalpsida Faltets_Hjalpsida(std::string_view objektnamn, int flik)
{
    const auto [namn, index] = namnOchIndex(objektnamn);
    // The input box holds the area on the first page and the device's setting on the second.
    if (namn == "InmatnText" || namn == "SSTab1") return flik == 1 ? Hjalpsida::Kabelarea : Hjalpsida::Strominstallning;
    // The last three boxes of the installations in air have sections of their own.
    if (namn == "DirLuft") {
        // These tests must come before the table, whose DirLuft entry ignores the index:
        // DirLuft_14 gives Stege here, while DirLuft_12 goes on and gets Luft_Direkt.
        if (index == 13) return Hjalpsida::Ranna;
        if (index == 14) return Hjalpsida::Stege;
        if (index == 15) return Hjalpsida::Hangkabel;
    }
    // The first match wins, so a second entry with the same name would have no effect.
    for (const Faltplats& f : Faltplatser)
        if (f.namn == namn) return f.sida;
    // Names are compared exactly, case included, and one that matches nothing falls back to the
    // start page.
    return Hjalpsida::Start;
}

}  // namespace dim
