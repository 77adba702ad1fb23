// The program: the main window's model, its Qt presentation, the review window, start-up
// and the event loop; or, on its command line, the cable-list mode without any window.
#include "app/Program.h"
#include "cablelist/Kommandorad.h"

#include <QApplication>
#include <QStringList>

#include <iostream>

int main(int argc, char* argv[])
{
    // The cable-list mode needs no display, so it is decided before the toolkit starts.
    if (const auto status = dim::Kor_Kommandorad(argc, argv, std::cout, std::cerr)) return *status;

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(DIM_SKRIVBORDSID));
    dim::Stall_In_Regionala_Installningar(app);
    dim::Program program;
    // "dimensionering FIL.csv", as a file manager's "Öppna med" starts it: the toolkit has
    // taken its own options, and the first argument left is the list.
    const QStringList argument = QCoreApplication::arguments();
    if (argument.size() > 1)
        program.starta(argument.at(1));
    else
        program.starta();
    return app.exec();
}
