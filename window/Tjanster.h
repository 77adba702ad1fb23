#pragma once
// What the window model needs from its surroundings but cannot do itself without a
// toolkit: open the help file and end the program. The presentation supplies both.

namespace dim {

class Hjalpvisare {
public:
    virtual ~Hjalpvisare() = default;
    // Open the help file beside the program; a missing file or viewer shows nothing.
    virtual void Oppna_Hjalp() = 0;
};

class Avslutare {
public:
    virtual ~Avslutare() = default;
    // Close the main window (and the review window with it) and end the program.
    virtual void Avsluta() = 0;
};

}  // namespace dim
