#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Shown numbers follow the user's regional settings through QLocale; the C library
    // stays in "C" so that no number conversion depends on them.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::system());

    QMainWindow fonster;
    fonster.setWindowTitle(QStringLiteral("Dimensionering av lågspänningsledning "));
    fonster.resize(1000, 700);
    fonster.show();
    return app.exec();
}
