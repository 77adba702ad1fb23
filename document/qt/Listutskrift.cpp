#include "document/qt/Listutskrift.h"

#include "cablelist/Radinatet.h"
#include "cablelist/Radrapport.h"
#include "dimensioning/Inmatningsordning.h"
#include "document/Felsida.h"
#include "document/Kabelprojekt.h"
#include "document/Sammanfattning.h"
#include "document/Sammanstallningssida.h"
#include "report/Sidfot.h"
#include "report/qt/Malaryta.h"
#include "report/qt/Sida.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>
#include <optional>
#include <vector>

namespace dim {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The circuit pages' margin, above their footer too.
constexpr int Sidmarginal = 1000;
constexpr double Tabellpunkter = 8;
// A table whose texts are wider than the page in its font tries these before its widest
// texts break onto further lines.
constexpr double Mindre_Tabellpunkter[] = {7, 6.5, 6};

struct Mall {
    QPainter& p;
    int bredd;  // the printable width in twips
    int hojd;
};

QFont arial(double punkter)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkter);
    // Printed text is shaped and kerned, whatever the windows' fonts do.
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

// The page inside the circuit pages' margins, measured in the table's font on this device.
Sidmall sidmall(QPainter& p, int bredd, int hojd, double punkter = Tabellpunkter)
{
    p.setFont(arial(punkter));
    const QFontMetrics fm(p.font(), p.device());
    const double perTwip = p.device()->logicalDpiX() / 1440.0;
    Sidmall m;
    m.bredd = bredd - 2 * Sidmarginal;
    m.hojd = hojd - 2 * Sidmarginal;
    m.radhojd = Malaryta::Radhojd(p.font(), p.device()) + 20;
    m.textbredd = [fm, perTwip](const std::string& t) {
        return static_cast<int>(std::ceil(fm.horizontalAdvance(q(t)) / perTwip));
    };
    return m;
}

// The report's own footer, "… – Sida n av m", where the report's page puts it.
void sidfot(QPainter& p, const std::string& text)
{
    p.setFont(arial(10));
    Malaryta yta(p, QColor(Qt::white), {Sidmarginal, Sidmarginal});
    const int sidhojd = static_cast<int>(std::lround(p.device()->height() * 1440.0 / p.device()->logicalDpiY()));
    Rita_Sidfot(yta, {0, sidhojd - 2 * Sidmarginal - Malaryta::Radhojd(p.font(), p.device())}, text);
}

void huvud(Mall& m, const std::string& namn, const QString& fil)
{
    const Sidmall mall = sidmall(m.p, m.bredd, m.hojd);
    Malaryta yta(m.p, QColor(Qt::white), {Sidmarginal, Sidmarginal});
    Rita_Sidhuvud(yta, namn, fil.toStdString(), mall);
}

// The summary's font: the largest at which no text breaks, the headings only at their
// blanks; else, of the fonts at which no word breaks, the one whose table takes the fewest
// lines, the larger of equals; else the smallest, where the widest texts' words break.
double tabellpunkter(QPainter& p, int bredd, int hojd, const Kabelprojekt& projekt)
{
    const std::vector<Sammanfattningskolumn> kolumner = Sammanstallningens_Kolumner(projekt);
    std::vector<double> punkter{Tabellpunkter};
    punkter.insert(punkter.end(), std::begin(Mindre_Tabellpunkter), std::end(Mindre_Tabellpunkter));
    for (double pt : punkter)
        if (Tabellens_Brytning(projekt, kolumner, sidmall(p, bredd, hojd, pt)) <= Brytning::Rubrikernas_Blanker)
            return pt;
    std::optional<double> bast;
    int fasst = std::numeric_limits<int>::max();
    for (double pt : punkter) {
        const Sidmall mall = sidmall(p, bredd, hojd, pt);
        if (Tabellens_Brytning(projekt, kolumner, mall) > Brytning::Blanker) continue;
        const int n = Tabellens_Rader(projekt, mall);
        if (n < fasst) {
            fasst = n;
            bast = pt;
        }
    }
    return bast.value_or(punkter.back());
}

void sammanstallning(Mall& m, const Kabelprojekt& projekt, int forsta, int antal, double punkter)
{
    const Sidmall mall = sidmall(m.p, m.bredd, m.hojd, punkter);
    Malaryta yta(m.p, QColor(Qt::white), {Sidmarginal, Sidmarginal});
    Rita_Sammanstallning(yta, projekt, forsta, antal, mall);
}

void felsida(Mall& m, const Projektrad& rad)
{
    // In the report's font, on the page inside the circuit pages' margins.
    Sidmall mall = sidmall(m.p, m.bredd, m.hojd);
    m.p.setFont(arial(10));
    const QFontMetrics fm(m.p.font(), m.p.device());
    const double perTwip = m.p.device()->logicalDpiX() / 1440.0;
    mall.radhojd = Malaryta::Radhojd(m.p.font(), m.p.device());
    mall.textbredd = [fm, perTwip](const std::string& t) {
        return static_cast<int>(std::ceil(fm.horizontalAdvance(q(t)) / perTwip));
    };
    Malaryta yta(m.p, QColor(Qt::white), {Sidmarginal, Sidmarginal});
    Rita_Felsida(yta, rad.felet(), mall);
}

// The row's case set on the start-up case as the window sets it, sized, and prepared as the
// review prepares the window's, with the row's place in the tree.
void kretssida(QPainter& p, const Kabelprojekt& projekt, int i, const std::string& fot)
{
    Utfall u = Rapportens_Utfall(Mata_In(Radval_For(projekt.rad(i).fall)));
    u.natet = Som_Natuppgifter(projekt.redovisning(i));
    Rita_Sida(u, ',', p, fot);
}

struct Sidindelning {
    double punkter;            // the summary's font, chosen once for all its pages
    std::vector<int> starter;  // where each summary page begins in the tree
    int sammanstallningar;
    int sidor;
};

Sidindelning dela(const Kabelprojekt& projekt, QPainter& p, int bredd, int hojd)
{
    const double punkter = tabellpunkter(p, bredd, hojd, projekt);
    std::vector<int> starter = Sammanstallningens_Sidstarter(projekt, sidmall(p, bredd, hojd, punkter));
    const int sammanstallningar = static_cast<int>(starter.size());
    return {punkter, std::move(starter), sammanstallningar, sammanstallningar + projekt.antal()};
}

double skalaFor(QPagedPaintDevice& enhet) { return enhet.logicalDpiY() / 1440.0; }

}  // namespace

bool Skriv_Lista(const Kabelprojekt& projekt, const QString& filnamn, QPagedPaintDevice& enhet, Sidurval urval)
{
    QPainter p;
    if (!p.begin(&enhet)) return false;
    const double skala = skalaFor(enhet);
    Mall m{p, static_cast<int>(enhet.width() / skala), static_cast<int>(enhet.height() / skala)};
    const Sidindelning s = dela(projekt, p, m.bredd, m.hojd);
    int sida = 0;
    bool ritat = false;
    const std::string datum = Dagens_Datum();
    // The next page's footer when it is one of those chosen; the device's first page is
    // already open, so only a later one needs a new page.
    const auto nySida = [&]() -> std::optional<std::string> {
        if (!urval.tar(++sida)) return std::nullopt;
        if (ritat) enhet.newPage();
        ritat = true;
        return Sidfotstext(datum, sida, s.sidor);
    };
    for (int i = 0; i < s.sammanstallningar; ++i) {
        const std::optional<std::string> fot = nySida();
        if (!fot) continue;
        huvud(m, "Sammanställning", filnamn);
        const std::size_t nr = static_cast<std::size_t>(i);
        const int forsta = s.starter[nr];
        const int slut = nr + 1 < s.starter.size() ? s.starter[nr + 1] : projekt.antal();
        sammanstallning(m, projekt, forsta, slut - forsta, s.punkter);
        sidfot(p, *fot);
    }
    for (int i = 0; i < projekt.antal(); ++i) {
        const std::optional<std::string> fot = nySida();
        if (!fot) continue;
        const Projektrad& rad = projekt.rad(i);
        const std::string namn = rad.Beteckning.empty() ? "Rad " + std::to_string(i + 1) : rad.Beteckning;
        p.save();
        huvud(m, namn, filnamn);
        p.restore();
        if (!rad.felet().empty()) {
            felsida(m, rad);
            sidfot(p, *fot);
        } else {
            kretssida(p, projekt, i, *fot);
        }
    }
    return p.end();
}

int Antal_Sidor(const Kabelprojekt& projekt, const QPagedPaintDevice& enhet)
{
    QBuffer ingenstans;
    ingenstans.open(QIODevice::WriteOnly);
    QPdfWriter matt(&ingenstans);
    matt.setResolution(enhet.logicalDpiY());
    matt.setPageLayout(enhet.pageLayout());
    QPainter p;
    if (!p.begin(&matt)) return 0;
    const double skala = skalaFor(matt);
    const int sidor =
        dela(projekt, p, static_cast<int>(matt.width() / skala), static_cast<int>(matt.height() / skala)).sidor;
    p.end();
    return sidor;
}

bool Spara_Lista_Pdf(const Kabelprojekt& projekt, const QString& filnamn, const QString& fil)
{
    QSaveFile ut(fil);
    if (!ut.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&ut);
        pdf.setTitle(filnamn);
        pdf.setCreator(QStringLiteral("Dimensionering av lågspänningsledning"));
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        if (!Skriv_Lista(projekt, filnamn, pdf)) return false;
    }
    if (!ut.flush()) return false;
    return ut.commit();
}

}  // namespace dim
