#pragma once
// What the window model needs from its surroundings but cannot do itself without a
// toolkit: open the help file, end the program, show and print the result report. The
// presentation supplies them.

#include "window/Hjalpsida.h"

namespace dim {

class Hjalpvisare {
public:
    virtual ~Hjalpvisare() = default;
    // Open the help file beside the program; a missing file or viewer shows nothing.
    virtual void Oppna_Hjalp() = 0;
    // The same at the page of a window or the section of a field; by default at the start.
    virtual void Oppna_Hjalpsida(Hjalpsida sida)
    {
        static_cast<void>(sida);
        Oppna_Hjalp();
    }
};

class Avslutare {
public:
    virtual ~Avslutare() = default;
    // Close the main window (and the review window with it) and end the program.
    virtual void Avsluta() = 0;
};

// The review window and the printout live above the window model, which reads them only
// through this.
class Granskare {
public:
    virtual ~Granskare() = default;
    // Show the review window, brought forward, with the report of the current case drawn afresh.
    virtual void Granska() = 0;
    // Print the report of the current case on a printer the user chooses; a cancel or a
    // failure ends it without a word.
    virtual void Skriv_Ut() = 0;
    // A calculation has written its results: a review on show draws them, so that what it
    // shows is what its commands print.
    virtual void Berakning_Klar() {}
};

// The window of the other conditions lives above the window model as well.
class Villkorsvisare {
public:
    virtual ~Villkorsvisare() = default;
    // Show the conditions window, brought forward, with the current case.
    virtual void Visa_Villkor() = 0;
    // The case has changed (a calculation wrote its results, or a condition input changed):
    // a window on show follows at once.
    virtual void Fallet_Andrat() {}
};

}  // namespace dim
