#pragma once
// The open list's selected row and the main window: selecting a row loads it into the
// window through its controls, as the list mode sets a row; from then on every change of
// the window's inputs is the row's, and sizes it afresh at once.
//
//   select row -> controls set (start-up values, then the row's) -> window calculates
//   user edit -> control watcher -> inputs read -> row updated and sized -> andrad(row)

#include "cablelist/Radval.h"
#include "window/Bevakning.h"

#include <functional>
#include <string>
#include <vector>

namespace dim {

class Kabelprojekt;
class NyOverlast;

class Fonsterkoppling {
public:
    Fonsterkoppling(Kabelprojekt& projekt, NyOverlast& f);

    // Loads row i into the window; -1 selects none. With no row selected, an edit of the
    // window belongs to no row, unless the list has no row left: the edit then makes its
    // first row.
    void valj(int i);
    int vald() const { return vald_; }
    // Keeps the selection on its row while rows move under it, without loading anything.
    void flyttaVal(int i) { vald_ = i; }

    // Called after an edit of the window has changed the selected row.
    std::function<void(int rad)> andrad;

private:
    void kontrollAndrad();

    Kabelprojekt& projekt_;
    NyOverlast& f_;
    std::vector<Bevakning> bevakningar_;
    Radval senast_;
    int vald_ = -1;
    bool laddar_ = false;
};

// "Kabellista.csv* – Dimensionering av lågspänningsledning": the file's name without its
// folder, or "Namnlös" for a list never saved, and "*" while there are unsaved changes; a
// new list with no change yet has the program's own name alone.
std::string Fonstertitel(const std::string& sokvag, bool andrad);

}  // namespace dim
