#pragma once
// A window that has run its start-up, as a cable-list row begins on: the batch has no help
// to open and no window to close, so both services do nothing.

#include "window/NyOverlast.h"
#include "window/Tjanster.h"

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

}  // namespace dim
