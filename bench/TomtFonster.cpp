// An empty Qt window, started and timed as StartProgram times the program: what any Qt
// Widgets program costs before it does anything of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QElapsedTimer klocka;
    klocka.start();
    QApplication app(argc, argv);
    QWidget fonster;
    fonster.show();
    QTimer::singleShot(0, &app, [&] {
        std::printf("start_ms %.3f\n", static_cast<double>(klocka.nsecsElapsed()) / 1e6);
        app.quit();
    });
    return app.exec();
}
