#include "report/qt/Sida.h"

#include "report/Rapport.h"
#include "report/Rapportform.h"
#include "report/Sidfot.h"
#include "report/qt/Malaryta.h"

#include <QDate>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace dim {
namespace {

constexpr int Sidmarginal = 1000;

}  // namespace

void Rita_Sida(const NyOverlast& f, QPainter& p, const std::string& sidfot)
{
    // The surface places everything in device pixels itself, so the point size holds on
    // every resolution.
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10);
    p.setFont(arial);
    Malaryta yta(p, QColor(Qt::white), {Sidmarginal, Sidmarginal});
    Rita_Rapport(f, yta, Rapportform::Papper());
    // The footer stands on the last line above the lower margin, as far below the report as
    // the page allows.
    const int sidhojd = static_cast<int>(std::lround(p.device()->height() * 1440.0 / p.device()->logicalDpiY()));
    const int radhojd = Malaryta::Radhojd(p.font(), p.device());
    Rita_Sidfot(yta, {0, sidhojd - 2 * Sidmarginal - radhojd}, sidfot);
}

std::string Dagens_Datum() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

bool Skriv_Sida(NyOverlast& f, QPagedPaintDevice& enhet)
{
    QPainter p;
    if (!p.begin(&enhet)) return false;
    Forbered_Fallet_For_Rapport(f);
    Rita_Sida(f, p, Sidfotstext(Dagens_Datum()));
    return p.end();
}

}  // namespace dim
