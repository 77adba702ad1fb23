#pragma once
// A window that has run its start-up, as a cable-list row begins on: the batch has no help
// to open and no window to close, so both services do nothing.

#include "lista/Radval.h"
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

// The five result texts, in the order of the result columns.
struct Radresultat {
    std::string Stromv, Forlsatt, RedtionFaktor, ResText, StromInst;
    friend bool operator==(const Radresultat&, const Radresultat&) = default;
};

Radresultat Las_Resultat(const NyOverlast& f);

// A fresh window, the row's inputs set on it, its result texts read.
Radresultat Dimensionera_Rad(const Radval& val);

}  // namespace dim
