#pragma once
// A cable-list row on the main window: set control by control as a user would, in the one
// order a row's inputs are set in (dimensioning/Inmatningsordning.h), and read back.

#include "records/Radval.h"

#include <vector>

namespace dim {

class Kontroll;
class NyOverlast;

// Sets the row's inputs on a started window; each control's handler runs where its value
// changes, and a box is left after its text is typed, unless the row empties it.
void Tillampa(const Radval& val, NyOverlast& f);

// Every input the window shows, as a row that Tillampa brings a fresh window to; a list or
// option group with nothing selected stays unset.
Radval Las_Radval(const NyOverlast& f);

// The controls whose values Las_Radval reads, for a watcher of the row's inputs.
std::vector<Kontroll*> Indatakontroller(NyOverlast& f);

}  // namespace dim
