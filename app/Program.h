#pragma once
// The program as it starts its window: the main window's model, its Qt presentation and the
// review window, the start-up and the first show. main runs it before the event loop; the
// start-up benchmark runs the same steps and times them. The conditions window is made the
// first time it is asked for.

#include "document/qt/Projektstyrning.h"
#include "report/qt/Utskriftshallare.h"
#include "conditions/qt/Villkorshallare.h"
#include "window/NyOverlast.h"
#include "window/qt/Fonstertjanster.h"
#include "window/qt/NyOverlastFonster.h"
#include "window/qt/Programstart.h"

#include <memory>

class QApplication;
class QString;

namespace dim {

// Shown numbers follow the user's regional settings through QLocale; the C library, which
// QApplication has just set from the environment, goes back to "C" so that no number
// conversion depends on them. Qt's own texts in Swedish. Call once the QApplication exists.
void Stall_In_Regionala_Installningar(QApplication& app);

class Program {
public:
    // Needs the QApplication and the regional settings in place.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up of the model, then its window, centred on the screen and shown. The window is
    // made over the model as start-up leaves it, so every widget is set once, to the state
    // it shows, and no widget follows the many steps of start-up one by one.
    void starta();
    // The same, with a cable list opened in the window; a file that cannot be read is told
    // and the window starts with a new list.
    void starta(const QString& lista);

private:
    Systemstartare startare_;
    Hjalpfil hjalp_{startare_};
    Programslut slut_;
    NyOverlast modell_;
    std::unique_ptr<NyOverlastFonster> fonster_;
    std::unique_ptr<Utskriftshallare> granskning_;
    std::unique_ptr<Villkorshallare> villkor_;
    Projektstyrning* projekt_ = nullptr;  // owned by the main window
};

}  // namespace dim
