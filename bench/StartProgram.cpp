// The program's start, timed: from main to the first turn of the event loop after the main
// window is shown. Prints "start_ms <milliseconds>" and ends there.
#include "app/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QElapsedTimer klocka;
    klocka.start();
    QApplication app(argc, argv);
    dim::Stall_In_Regionala_Installningar(app);
    dim::Program program;
    program.starta();
    QTimer::singleShot(0, &app, [&] {
        std::printf("start_ms %.3f\n", static_cast<double>(klocka.nsecsElapsed()) / 1e6);
        app.quit();
    });
    return app.exec();
}
