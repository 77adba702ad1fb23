#pragma once
// A window that has run its start-up, as a cable-list row begins on: the batch has no help
// to open and no window to close, so both services do nothing.

#include "cablelist/Radfall.h"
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

// What the window shows now, as a row writes it.
Radresultat Las_Radresultat(const NyOverlast& f);

}  // namespace dim
