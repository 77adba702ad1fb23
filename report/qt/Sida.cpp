/*
 * Puts the report, its footer and, for a case in a list, a head on one page of any paged device.
 * Skriv_Sida runs the whole course: begin the painter, prepare the case, draw the page, add the
 * head, end the document. The head comes from a stored function that is asked anew each time, and
 * Sidans_Namn asks the same one, so the page and its name follow the same source.
 */
#include "report/qt/Sida.h"

#include "report/Dokumentnamn.h"
#include "report/Rapport.h"
#include "report/Rapportform.h"
#include "report/Sidfot.h"
#include "report/qt/Malaryta.h"
#include "window/NyOverlast.h"
#include "window/Rapportfall.h"

#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace dim {
namespace {

constexpr int Sidmarginal = 1000;

// Returned by reference, so that the setter and the reader work on the same function object.
std::function<Sidhuvud()>& sidhuvudkalla()
{
    static std::function<Sidhuvud()> kalla;
    return kalla;
}

void ritaHuvud(QPainter& p, const Sidhuvud& huvud)
{
    if (huvud.tomt()) return;
    // The smaller font is for the head alone; restore() gives the painter back as it was.
    p.save();
    QFont liten(QStringLiteral("Arial"));
    liten.setPointSizeF(8);
    liten.setStyleStrategy(QFont::PreferDefault);
    p.setFont(liten);
    const QFontMetrics fm(p.font(), p.device());
    const double perTwip = p.device()->logicalDpiX() / 1440.0;
    // The page's width in twips less both margins: 9600 pixels at 1200 dpi are 11520 twips, which
    // leaves 9520.
    const int bredd =
        static_cast<int>(std::lround(p.device()->width() * 1440.0 / p.device()->logicalDpiX())) - 2 * Sidmarginal;
    // The same origin as the report's, so the head's negative y values land in the top margin.
    Malaryta huvudyta(p, QColor(Qt::white), {Sidmarginal, Sidmarginal});
    Rita_Sidhuvud(huvudyta, huvud, bredd, [&](const std::string& t) {
        // From pixels back to twips, rounded up so that the right-aligned file name does not pass
        // the margin.
        return static_cast<int>(std::ceil(fm.horizontalAdvance(QString::fromStdString(t)) / perTwip));
    });
    p.restore();
}

}  // namespace

void Satt_Sidhuvudkalla(std::function<Sidhuvud()> kalla) { sidhuvudkalla() = std::move(kalla); }

// An unset std::function throws when called, hence the test first.
Sidhuvud Aktuellt_Sidhuvud() { return sidhuvudkalla() ? sidhuvudkalla()() : Sidhuvud{}; }

std::string Sidans_Namn(const NyOverlast& f)
{
    const Sidhuvud huvud = Aktuellt_Sidhuvud();
    const std::string namn = Dokumentnamn(f.Las_Utfall(), f.decimaltecken());
    return huvud.tomt() ? namn : Dokumentnamn_For_Rad(huvud.namn, namn);
}

void Rita_Sida(const Utfall& u, char decimaltecken, QPainter& p, const std::string& sidfot)
{
    // The surface places everything in device pixels itself, so the point size holds on
    // every resolution.
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10);
    // Printed text is shaped and kerned, whatever the windows' fonts do.
    arial.setStyleStrategy(QFont::PreferDefault);
    p.setFont(arial);
    Malaryta yta(p, QColor(Qt::white), {Sidmarginal, Sidmarginal});
    Rita_Rapport(u, decimaltecken, yta, Rapportform::Papper());
    // The footer stands on the last line above the lower margin, as far below the report as
    // the page allows.
    const int sidhojd = static_cast<int>(std::lround(p.device()->height() * 1440.0 / p.device()->logicalDpiY()));
    const int radhojd = Malaryta::Radhojd(p.font(), p.device());
    // One margin is taken off because y counts from the origin, the other for the space below.
    // With a height of 16000 and a line of 230, y is 13770, and the footer ends 1000 above the
    // bottom edge.
    Rita_Sidfot(yta, {0, sidhojd - 2 * Sidmarginal - radhojd}, sidfot);
}

std::string Dagens_Datum() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

bool Skriv_Sida(NyOverlast& f, QPagedPaintDevice& enhet)
{
    QPainter p;
    // Before the case is prepared, so a device that cannot be begun leaves the case unchanged.
    if (!p.begin(&enhet)) return false;
    Rita_Sida(Forbered_Fallet_For_Rapport(f), f.decimaltecken(), p, Sidfotstext(Dagens_Datum()));
    ritaHuvud(p, Aktuellt_Sidhuvud());
    return p.end();
}

}  // namespace dim
