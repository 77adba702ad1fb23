// A Qt window that shows one line of text, started and timed as StartProgram times the
// program: what any Qt Widgets program that shows text costs, the font database included,
// before it does anything of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QElapsedTimer klocka;
    klocka.start();
    QApplication app(argc, argv);
    QLabel fonster(QStringLiteral("Dimensionering av lågspänningsledning"));
    fonster.show();
    QTimer::singleShot(0, &app, [&] {
        std::printf("start_ms %.3f\n", static_cast<double>(klocka.nsecsElapsed()) / 1e6);
        app.quit();
    });
    return app.exec();
}
