#pragma once
// A window that has run its start-up, as a cable-list row begins on: the batch has no help
// to open and no window to close, so both services do nothing.

#include "cablelist/Radval.h"
#include "conditions/Villkorstexter.h"
#include "window/NyOverlast.h"
#include "window/Tjanster.h"

#include <string>

namespace dim {

class Radmodell {
public:
    Radmodell();
    NyOverlast& fonster() { return f_; }

private:
    struct Inga : Hjalpvisare, Avslutare {
        void Oppna_Hjalp() override {}
        void Avsluta() override {}
    } tjanster_;
    NyOverlast f_{tjanster_, tjanster_, ','};
};

// What a row writes: the sizing's result texts, then the other conditions'.
struct Radresultat {
    Resultattexter dimensionering;
    Villkorstexter villkor;
    // Why the conditions judged nothing although a length is given: a box they refuse, or an
    // input whose figure no cell can show. A row with it is written as a refused row.
    std::string fel;

    friend bool operator==(const Radresultat&, const Radresultat&) = default;
};

// What the window shows now, as a row writes it.
Radresultat Las_Radresultat(const NyOverlast& f);

// A fresh window, the row's inputs set on it, its result texts read and its conditions
// checked as the window checks them.
Radresultat Dimensionera_Rad(const Radval& val);

}  // namespace dim
