// The program: the main window's model, its Qt presentation, the review window, start-up
// and the event loop; or, on its command line, the cable-list mode without any window.
#include "lista/Kommandorad.h"
#include "report/qt/Granskningsfonster.h"
#include "window/NyOverlast.h"
#include "window/qt/Decimaltecken.h"
#include "window/qt/Fonstertjanster.h"
#include "window/qt/NyOverlastFonster.h"
#include "window/qt/QtOversattning.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <iostream>

int main(int argc, char* argv[])
{
    // The cable-list mode needs no display, so it is decided before the toolkit starts.
    if (const auto status = dim::Kor_Kommandorad(argc, argv, std::cout, std::cerr)) return *status;

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(DIM_SKRIVBORDSID));
    // Shown numbers follow the user's regional settings through QLocale; the C library,
    // which QApplication has just set from the environment, goes back to "C" so that no
    // number conversion depends on them.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::system());
    dim::laddaQtsOversattning(app);

    dim::Systemstartare startare;
    dim::Hjalpfil hjalp(startare);
    dim::Programslut slut;
    dim::NyOverlast modell(hjalp, slut, dim::decimaltecken(QLocale()));
    dim::NyOverlastFonster fonster(modell);
    dim::Granskningsfonster granskning(modell, &fonster);
    modell.anslut(granskning);

    modell.Form_Load();
    fonster.centrera();
    fonster.show();
    return app.exec();
}
