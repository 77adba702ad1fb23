// The Qt window offscreen: a click on the tray box, until every widget shows the new state.
#include "bench/Fall.h"
#include "bench/Jamforelse.h"
#include "dimensioning/Berakna.h"
#include "window/qt/NyOverlastFonster.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace dim::bench {
namespace {

void Klick_DirLuft13_Bench(benchmark::State& state)
{
    Inga_Tjanster tjanster;
    NyOverlast m(tjanster, tjanster, ',');
    NyOverlastFonster fonster(m);
    m.Form_Load();
    fonster.centrera();
    fonster.show();
    if (!QTest::qWaitForWindowExposed(&fonster)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    auto* ruta = fonster.findChild<QCheckBox*>("DirLuft_13");
    QStyleOptionButton knapp;
    knapp.initFrom(ruta);
    const QPoint punkt = ruta->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &knapp, ruta).center();
    // The click, then the events it leaves: the layout of the shown and hidden tray
    // controls and the painting of what changed.
    const auto klicka = [&] {
        QTest::mouseClick(ruta, Qt::LeftButton, {}, punkt);
        QApplication::processEvents();
    };
    for (auto _ : state) klicka();

    const int fore = m.Antal_Berakningar();
    klicka();
    const int berakningar = m.Antal_Berakningar() - fore;
    const Kabelfall in = m.Las_Kabelfall();
    Berakningstillstand t = m.T;
    Resultat r;
    Mot_Berakningarna(state, klicka, berakningar, [&] { benchmark::DoNotOptimize(Berakna(t, in, r, ',')); });
}

BENCHMARK(Klick_DirLuft13_Bench);

}  // namespace
}  // namespace dim::bench
