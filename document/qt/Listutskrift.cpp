#include "document/qt/Listutskrift.h"

#include "cablelist/Radmodell.h"
#include "document/Kabelprojekt.h"
#include "document/Sammanfattning.h"
#include "report/Rapport.h"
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
#include <optional>
#include <vector>

namespace dim {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Places on the page in twips, as the report's own page measures them.
constexpr int Huvudhojd = 700;  // the head above the report, which begins 1000 twips down
constexpr int Tabelltopp = 1100;
constexpr int Sidmarginal = 1000;  // the report page's margin, above its footer too
constexpr double Tabellpunkter = 8;

struct Mall {
    QPainter& p;
    double skala;  // device pixels per twip
    int bredd;     // the printable width in twips
    int hojd;

    int px(int twips) const { return static_cast<int>(twips * skala); }
};

QFont arial(double punkter)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkter);
    return f;
}

int radhojd(QPainter& p, double skala)
{
    return static_cast<int>(QFontMetrics(p.font(), p.device()).lineSpacing() / skala) + 20;
}

void huvud(Mall& m, const QString& namn, const QString& fil)
{
    m.p.setFont(arial(9));
    const QRect rad(0, m.px(300), m.px(m.bredd), m.px(Huvudhojd - 300));
    m.p.drawText(rad, Qt::AlignLeft | Qt::AlignTop, namn);
    m.p.drawText(rad, Qt::AlignRight | Qt::AlignTop, fil);
    m.p.drawLine(0, m.px(Huvudhojd), m.px(m.bredd), m.px(Huvudhojd));
}

// The report's own footer, "… – Sida n av m", where the report's page puts it.
void sidfot(QPainter& p, const std::string& text)
{
    p.setFont(arial(10));
    Malaryta yta(p, QColor(Qt::white), {Sidmarginal, Sidmarginal});
    const int sidhojd = static_cast<int>(std::lround(p.device()->height() * 1440.0 / p.device()->logicalDpiY()));
    Rita_Sidfot(yta, {0, sidhojd - 2 * Sidmarginal - Malaryta::Radhojd(p.font(), p.device())}, text);
}

int raderPerSida(QPainter& p, double skala, int hojd)
{
    p.setFont(arial(Tabellpunkter));
    // Room below for the footer and its margin.
    return std::max(1, (hojd - Tabelltopp - 2 * Sidmarginal - 3 * radhojd(p, skala)) / radhojd(p, skala));
}

// The columns' widths from their widest text, shrunk alike where the page is narrower.
std::vector<int> bredder(Mall& m, const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner)
{
    const QFontMetrics fm(m.p.font(), m.p.device());
    QFont fet = m.p.font();
    fet.setBold(true);
    const QFontMetrics rubrik(fet, m.p.device());
    std::vector<int> ut;
    for (const Sammanfattningskolumn& k : kolumner) {
        int b = rubrik.horizontalAdvance(q(k.rubrik));
        for (const Projektrad& rad : projekt.rader()) b = std::max(b, fm.horizontalAdvance(q(k.text(rad))));
        ut.push_back(static_cast<int>(b / m.skala) + 200);
    }
    int summa = 0;
    for (int b : ut) summa += b;
    // The widest column (the cable) gives up room first, down to a third of itself; the
    // texts it then cuts end in "…".
    if (summa > m.bredd) {
        int& storsta = *std::max_element(ut.begin(), ut.end());
        const int minskning = std::min(summa - m.bredd, storsta * 2 / 3);
        storsta -= minskning;
        summa -= minskning;
    }
    if (summa > m.bredd)
        for (int& b : ut) b = b * m.bredd / summa;
    return ut;
}

// The conditions' columns only where some row checks them.
std::vector<Sammanfattningskolumn> kolumnerFor(const Kabelprojekt& projekt)
{
    std::vector<Sammanfattningskolumn> ut;
    for (Sammanfattningskolumn& k : Sammanfattning(projekt)) {
        const bool ifylld = std::any_of(projekt.rader().begin(), projekt.rader().end(),
                                        [&](const Projektrad& r) { return !k.text(r).empty(); });
        if (ut.size() < 5 || ifylld) ut.push_back(std::move(k));
    }
    return ut;
}

void sammanstallning(Mall& m, const Kabelprojekt& projekt, int forsta, int antal)
{
    const std::vector<Sammanfattningskolumn> kolumner = kolumnerFor(projekt);
    m.p.setFont(arial(Tabellpunkter));
    const std::vector<int> b = bredder(m, projekt, kolumner);
    const int h = radhojd(m.p, m.skala);
    const auto rad = [&](int y, const auto& text) {
        int x = 0;
        for (std::size_t k = 0; k < kolumner.size(); ++k) {
            const QRect ruta(m.px(x), m.px(y), m.px(b[k] - 100), m.px(h));
            m.p.drawText(ruta, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(m.p.font(), m.p.device()).elidedText(text(k), Qt::ElideRight, ruta.width()));
            x += b[k];
        }
    };
    QFont fet = arial(Tabellpunkter);
    fet.setBold(true);
    m.p.setFont(fet);
    rad(Tabelltopp, [&](std::size_t k) { return q(kolumner[k].rubrik); });
    m.p.drawLine(0, m.px(Tabelltopp + h), m.px(m.bredd), m.px(Tabelltopp + h));
    m.p.setFont(arial(Tabellpunkter));
    for (int i = 0; i < antal; ++i) {
        const Projektrad& r = projekt.rad(forsta + i);
        rad(Tabelltopp + (i + 1) * h + 40, [&](std::size_t k) {
            QString t = q(kolumner[k].text(r));
            // A row that could not be read says so where its results would stand.
            if (k == 1 && !r.fel.empty()) t = QStringLiteral("Fel i raden");
            return t;
        });
    }
}

void felsida(Mall& m, const Projektrad& rad)
{
    m.p.setFont(arial(10));
    m.p.drawText(QRect(m.px(1000), m.px(1000), m.px(m.bredd - 2000), m.px(m.hojd - 2000)),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                 QString::fromUtf8("Raden gick inte att läsa och har inte dimensionerats.\n\n") + q(rad.fel));
}

void kretssida(QPainter& p, const Kabelprojekt& projekt, const Projektrad& rad, const std::string& fot)
{
    Radmodell m;
    Tillampa(projekt.startvarden(), m.fonster());
    Tillampa(rad.val, m.fonster());
    Forbered_Fallet_For_Rapport(m.fonster());
    Rita_Sida(m.fonster(), p, fot);
}

struct Sidindelning {
    int rader_per_sida;
    int sammanstallningar;
    int sidor;
};

Sidindelning dela(const Kabelprojekt& projekt, QPainter& p, double skala, int hojd)
{
    const int per = raderPerSida(p, skala, hojd);
    const int sammanstallningar = std::max(1, (projekt.antal() + per - 1) / per);
    return {per, sammanstallningar, sammanstallningar + projekt.antal()};
}

double skalaFor(QPagedPaintDevice& enhet) { return enhet.logicalDpiY() / 1440.0; }

}  // namespace

bool Skriv_Lista(const Kabelprojekt& projekt, const QString& filnamn, QPagedPaintDevice& enhet, Sidurval urval)
{
    QPainter p;
    if (!p.begin(&enhet)) return false;
    const double skala = skalaFor(enhet);
    Mall m{p, skala, static_cast<int>(enhet.width() / skala), static_cast<int>(enhet.height() / skala)};
    const Sidindelning s = dela(projekt, p, skala, m.hojd);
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
        huvud(m, QString::fromUtf8("Sammanställning"), filnamn);
        const int forsta = i * s.rader_per_sida;
        sammanstallning(m, projekt, forsta, std::min(s.rader_per_sida, projekt.antal() - forsta));
        sidfot(p, *fot);
    }
    for (int i = 0; i < projekt.antal(); ++i) {
        const std::optional<std::string> fot = nySida();
        if (!fot) continue;
        const Projektrad& rad = projekt.rad(i);
        const QString namn = rad.Beteckning.empty() ? QStringLiteral("Rad %1").arg(i + 1) : q(rad.Beteckning);
        p.save();
        huvud(m, namn, filnamn);
        p.restore();
        if (!rad.fel.empty()) {
            felsida(m, rad);
            sidfot(p, *fot);
        } else {
            kretssida(p, projekt, rad, *fot);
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
    const int sidor = dela(projekt, p, skala, static_cast<int>(matt.height() / skala)).sidor;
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
