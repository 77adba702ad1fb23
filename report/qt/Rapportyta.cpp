#include "report/qt/Rapportyta.h"

#include "report/Rapportform.h"
#include "report/qt/Malaryta.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace dim {
namespace {

constexpr double TwipsPerTum = 1440.0;

}  // namespace

QFont Rapporttypsnitt()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8);
    return f;
}

Rapportyta::Rapportyta(int bredd, int hojd, QWidget* forelder) : QWidget(forelder), minBredd_(bredd), minHojd_(hojd)
{
    setObjectName(QStringLiteral("Rapportyta"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(Rapporttypsnitt());
    setAccessibleName(QStringLiteral("Granskningsrapport"));
    setFixedSize(Malaryta::Pixlar(bredd, logicalDpiX()), Malaryta::Pixlar(hojd, logicalDpiY()));
}

int Rapportyta::radhojd() { return Malaryta::Radhojd(font(), this); }

QSize Rapportyta::omfang() const
{
    const QFontMetricsF matt(font(), const_cast<Rapportyta*>(this));
    const double twipsPerPixel = TwipsPerTum / logicalDpiX();
    int hoger = 0, nederst = 0;
    for (const Ritoperation& op : inspelning_.operationer()) {
        switch (op.slag) {
            case Ritoperation::Slag::Text: {
                const double bredd = matt.horizontalAdvance(QString::fromStdString(op.text)) * twipsPerPixel;
                hoger = std::max(hoger, op.a.x + static_cast<int>(std::ceil(bredd)));
                nederst = std::max(nederst, op.a.y + inspelning_.radhojd());
                break;
            }
            case Ritoperation::Slag::Linje:
            case Ritoperation::Slag::Rektangel:
                hoger = std::max({hoger, op.a.x, op.b.x});
                nederst = std::max({nederst, op.a.y, op.b.y});
                break;
            case Ritoperation::Slag::Rensa:
            case Ritoperation::Slag::Position: break;
        }
    }
    return {hoger, nederst};
}

void Rapportyta::visa()
{
    // As much room right of the widest line and below the last as left of the lines.
    const int marginal = Rapportform::Skarm().marginal;
    const QSize behov = omfang();
    const int bredd = std::max(minBredd_, behov.width() + marginal);
    const int hojd = std::max(minHojd_, behov.height() + marginal);
    setFixedSize(Malaryta::Pixlar(bredd, logicalDpiX()), Malaryta::Pixlar(hojd, logicalDpiY()));
    // What is drawn is no text a screen reader finds: the sketch's values and the lines, in
    // the order they are drawn, are the area's description.
    QStringList rader;
    for (const std::string& rad : inspelning_.rader()) rader << QString::fromStdString(rad);
    setAccessibleDescription(rader.join(QLatin1Char('\n')));
    update();
}

void Rapportyta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The system's window colour: the background of a window's content, white under most styles.
    const QColor bakgrund = palette().color(QPalette::Base);
    p.fillRect(rect(), bakgrund);
    Malaryta yta(p, bakgrund);
    inspelning_.spelaUpp(yta);
}

}  // namespace dim
