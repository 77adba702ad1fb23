#pragma once
// The places in the help that F1 opens at: the page of a window, or the section of the main
// window's field that has the focus. Each place is a page, an anchor on it (empty: the top)
// and the page's context number in the help project (help/Vektaron.hhp, [MAP]; 0: the start
// page), which is how the help viewer is told the page. The viewer takes no anchor.

#include <string_view>

namespace dim {

enum class Hjalpsida {
    Start,
    Villkor,
    Kabellista,
    Granskning,
    Natet,
    Utskrift,
    Strominstallning,
    Kabelarea,
    Resultat,
    Kabeltyp,
    Material,
    Isolering,
    Berorbar,
    Parallella,
    Skyddstyp,
    Forlaggningssatt,
    Lagsta_Stromvarde,
    Reduktionsfaktor,
    Lufttemperatur,
    Luftanhopning,
    Luft_Direkt,
    Luft_Ror,
    Ranna,
    Stege,
    Hangkabel,
    Markforhallanden,
    Mark_Direkt,
    Mark_Ror,
};

struct Hjalpstalle {
    const char* fil;
    const char* ankare;
    int kontextnummer;
};

Hjalpstalle Hjalpstalle_For(Hjalpsida sida);

// The place of a control of the main window by its object name (a member of a group by the
// group's name and its index, "DirLuft_13"); flik: the page on show, which decides what the
// input box holds. A control with no section of its own gives the start page.
Hjalpsida Faltets_Hjalpsida(std::string_view objektnamn, int flik);

}  // namespace dim
