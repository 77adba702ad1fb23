#pragma once
// The services that the window model asks of its surroundings, done with Qt.

#include "window/Tjanster.h"
#include "window/qt/Programstart.h"

#include <QString>

#include <functional>

namespace dim {

// The help lies beside the program's own file: compiled as Vektaron.chm for the platform's
// help viewer, and as plain pages in hjalp/ for a web browser where no viewer can be
// started. A window's page opens in the viewer by its context number (the help project's
// [MAP]). A viewer that this started and that still runs is not started again: asked for
// the page it shows it comes to the front; asked for another, it is started anew there.
// When neither can be shown, a message says where the help lies.
class Hjalpfil : public Hjalpvisare {
public:
    static constexpr const char* Filnamn = "Vektaron.chm";
    static constexpr const char* Startsida = "hjalp/index.html";
#ifdef Q_OS_WIN
    static constexpr const char* Visare = "hh.exe";
#else
    static constexpr const char* Visare = "xchm";
#endif

    // The help beside the running program's file (links to the program resolved).
    explicit Hjalpfil(Programstartare& startare);
    Hjalpfil(Programstartare& startare, QString programkatalog);

    void Oppna_Hjalp() override;
    void Oppna_Hjalpsida(Hjalpsida sida) override;
    // The page's file in hjalp/, and its context number in the compiled file (0: the start).
    static const char* Sidfil(Hjalpsida sida);
    static int Kontextnummer(Hjalpsida sida);
    // What the user is told when no help could be shown; by default a message box over the
    // active window, which does not block it.
    std::function<void(const QString&)> meddela;
    // The message's text.
    QString meddelande() const;
    // The absolute paths where the help file and the start page are looked for.
    QString sokvag() const;
    QString startsida() const;

private:
    Programstartare& startare_;
    QString katalog_;
    qint64 visare_ = 0;
    Hjalpsida visad_ = Hjalpsida::Start;
};

// Closes every window, the review window with the main window, and ends the event loop.
class Programslut : public Avslutare {
public:
    void Avsluta() override;
};

}  // namespace dim
