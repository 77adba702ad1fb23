#include "report/qt/Sida.h"

#include "report/Rapport.h"
#include "report/Rapportform.h"
#include "report/qt/Malaryta.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

namespace dim {
namespace {

constexpr int Sidmarginal = 1000;

}  // namespace

void Rita_Sida(const NyOverlast& f, QPainter& p)
{
    // The surface places everything in device pixels itself, so the point size holds on
    // every resolution.
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10);
    p.setFont(arial);
    Malaryta yta(p, QColor(Qt::white), {Sidmarginal, Sidmarginal});
    Rita_Rapport(f, yta, Rapportform::Papper());
}

bool Skriv_Sida(NyOverlast& f, QPagedPaintDevice& enhet)
{
    QPainter p;
    if (!p.begin(&enhet)) return false;
    Forbered_Fallet_For_Rapport(f);
    Rita_Sida(f, p);
    return p.end();
}

}  // namespace dim
