// The window on a long list, as bench/listafonster.sh measures it beside the list mode: the
// time to open the file until the window is idle, one key typed into the area box with the
// list open (the time until idle and the rows sized), and "Flytta ner", "Ta bort" and
// "Ångra" on the middle row; then for each row named, its length changed by a metre, and
// undone. Peak memory is the caller's (/usr/bin/time -v).
//   dim_listafonster LISTA.csv [BETECKNING...]
#include "document/Kabelprojekt.h"
#include "document/qt/Kabellistafonster.h"
#include "document/qt/Projektstyrning.h"
#include "window/NyOverlast.h"
#include "window/qt/NyOverlastFonster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTreeView>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Tyst : dim::Hjalpvisare, dim::Avslutare {
    void Oppna_Hjalp() override {}
    void Avsluta() override {}
};

// Until every event waiting now, the paints included, is handled.
void tillsLedig()
{
    QEventLoop slinga;
    QTimer::singleShot(0, &slinga, &QEventLoop::quit);
    slinga.exec();
}

template <class F>
void matt(const char* vad, F gor)
{
    const long fore = dim::Kabelprojekt::Antal_Dimensioneringar();
    const long kontroller = dim::Kabelprojekt::Antal_Kontroller();
    QElapsedTimer t;
    t.start();
    gor();
    tillsLedig();
    std::printf("%-26s %10.2f ms %6ld rows sized %7ld checked\n", vad, t.nsecsElapsed() / 1e6,
                dim::Kabelprojekt::Antal_Dimensioneringar() - fore, dim::Kabelprojekt::Antal_Kontroller() - kontroller);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: dim_listafonster LISTA.csv [BETECKNING...]\n");
        return 2;
    }
    Tyst tyst;
    dim::NyOverlast m(tyst, tyst, ',');
    m.Form_Load();
    dim::NyOverlastFonster fonster(m);
    auto* styrning = new dim::Projektstyrning(m, &fonster);
    fonster.show();
    tillsLedig();
    bool oppnad = false;
    matt("open until idle", [&] { oppnad = styrning->oppnaFil(QString::fromLocal8Bit(argv[1])); });
    if (!oppnad) return 1;
    std::printf("%-26s %10d\n", "rows", styrning->projekt().antal());
    auto* ruta = fonster.findChild<QLineEdit*>(QStringLiteral("InmatnText"));
    matt("one key in the area box", [&] { QTest::keyClick(ruta, Qt::Key_5); });
    dim::Kabellistafonster* lista = styrning->listfonster();
    const int mitt = styrning->projekt().antal() / 2;
    matt("select a row (loads it)", [&] { lista->tabell()->setCurrentIndex(lista->visadIndex(mitt)); });
    matt("Flytta ner", [&] { lista->flytta(1); });
    matt("Ta bort", [&] { lista->taBort(false); });
    matt("Ångra", [&] { styrning->Angra(); });
    matt("Ångra", [&] { styrning->Angra(); });
    // Each named row selected and its length changed by a metre: in an installation the rows
    // it feeds follow it.
    for (int a = 2; a < argc; ++a) {
        int rad = -1;
        for (int i = 0; i < styrning->projekt().antal() && rad < 0; ++i)
            if (styrning->projekt().rad(i).Beteckning == argv[a]) rad = i;
        if (rad < 0) {
            std::fprintf(stderr, "no row %s\n", argv[a]);
            return 1;
        }
        lista->tabell()->setCurrentIndex(lista->visadIndex(rad));
        tillsLedig();
        const std::string namn = std::string("Längd of ") + argv[a];
        const double langd = std::atof(m.Langd.text().c_str());
        matt(namn.c_str(), [&] { m.Langd.setText(std::to_string(static_cast<int>(langd) + 1)); });
        matt("Ångra", [&] { styrning->Angra(); });
    }
    return 0;
}
