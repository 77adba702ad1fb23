#pragma once
// The services that the window model asks of its surroundings, done with Qt.

#include "window/Tjanster.h"

#include <QString>

namespace dim {

// The help file lies beside the program; without it the button does nothing.
class Hjalpfil : public Hjalpvisare {
public:
    static constexpr const char* Filnamn = "Vektaron.chm";

    void Oppna_Hjalp() override;
    // Where the help file is looked for.
    static QString sokvag();
};

// Closes every window, the review window with the main window, and ends the event loop.
class Programslut : public Avslutare {
public:
    void Avsluta() override;
};

}  // namespace dim
