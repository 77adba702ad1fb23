#pragma once
// The open list's selected row and the main window, reached as a Fallfonster: selecting a
// row loads it into the window through its controls, as the list mode sets a row; from then on every change of
// the window's inputs is the row's edit, sized once when the window has finished with it.
//
//   select row -> controls set (start-up values, then the row's) -> window calculates
//   user edit -> control watchers -> (vantar) ... avsluta -> inputs read -> the row as its
//   line reads back -> andring (an undoable command) or straight into the list

#include "records/Kabelfall.h"
#include "records/Natuppgifter.h"
#include "document/Projektrad.h"
#include "window/Bevakning.h"
#include "window/Fallfonster.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dim {

class Kabelprojekt;
class Kontroll;

// One edit of a row in the window: the row before and after it, whole. ny: the edit made
// the row, in a list that had none left. falt: the control whose change began the edit,
// so that the keys typed into one box can be taken as one edit.
struct Radandring {
    int rad = 0;
    bool ny = false;
    Projektrad fore;
    Projektrad efter;
    const Kontroll* falt = nullptr;
};

class Fonsterkoppling {
public:
    Fonsterkoppling(Kabelprojekt& projekt, Fallfonster& f);
    ~Fonsterkoppling();
    Fonsterkoppling(const Fonsterkoppling&) = delete;
    Fonsterkoppling& operator=(const Fonsterkoppling&) = delete;

    // Loads row i into the window, after the edit under way is done; -1 selects none. With
    // no row selected, an edit of the window belongs to no row, unless the list has no row
    // left: the edit then makes its first row.
    void valj(int i);
    int vald() const { return vald_; }
    // Keeps the selection on its row while rows move under it, without loading anything.
    void flyttaVal(int i);
    // The list has changed: where the selected row's place in the tree reads otherwise now
    // than the window last showed it, the window is told to show it again. Cheap when
    // nothing changed, so that a view may call it on every word it hears of the list.
    void listanAndrad();

    // Told once when an input changes and no edit is under way yet: the presentation calls
    // avsluta() once the window has finished handling the user's action, so that the
    // rule steps in between (a parallel count before the grouping counts follow it) are no
    // rows of their own. Unset: every change is done at once.
    std::function<void()> vantar;
    // Ends the edit under way: the row is read from the window, and sized, once.
    void avsluta();
    bool underVag() const { return vantande_ != nullptr; }

    // Takes a finished edit. Unset: the edit goes straight into the list, and andrad hears it.
    std::function<void(Radandring)> andring;
    std::function<void(int rad)> andrad;

private:
    void kontrollAndrad(const Kontroll* k);
    // The selected row's place in the tree as the list has it now.
    const Natuppgifter& natet(char decimaltecken);

    Kabelprojekt& projekt_;
    Fallfonster& f_;
    std::vector<Bevakning> bevakningar_;
    Kabelfall senast_;
    const Kontroll* vantande_ = nullptr;
    int vald_ = -1;
    bool laddar_ = false;
    // What the window was last given, and of which row of which state of the list.
    struct Visat {
        int rad = -1;
        std::uint64_t stand = 0;
        char decimaltecken = ',';
        Natuppgifter natet;
    };
    std::optional<Visat> visat_;
};

// "Kabellista.csv* – Dimensionering av lågspänningsledning": the file's name without its
// folder, or "Namnlös" for a list never saved, and "*" while there are unsaved changes; a
// new list with no change yet has the program's own name alone.
std::string Fonstertitel(const std::string& sokvag, bool andrad);

// "Kabellista – Kabellista.csv*", the list window's own title.
std::string Listtitel(const std::string& sokvag, bool andrad);

}  // namespace dim
