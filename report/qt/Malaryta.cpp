/*
 * Draws on a QPainter by turning twips into device pixels at the moment of each call. The text
 * position is kept in twips, so pixel rounding does not add up from line to line.
 */
#include "report/qt/Malaryta.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <cmath>

namespace dim {
namespace {

constexpr double TwipsPerTum = 1440.0;

// A cosmetic pen: one device pixel wide, whatever the device's resolution.
QPen linjepenna() { return QPen(QColor(Qt::black), 0); }

}  // namespace

// Resolution and line height are read once here, so the painter must already have its device and
// font.
Malaryta::Malaryta(QPainter& p, const QColor& bakgrund, Punkt origo)
    : p_(p),
      bakgrund_(bakgrund),
      origo_(origo),
      dpiX_(p.device()->logicalDpiX()),
      dpiY_(p.device()->logicalDpiY()),
      radhojd_(Radhojd(p.font(), p.device()))
{
}

// At 96 dpi, 1440 twips give 96 pixels and 500 give 33.33, rounded to 33.
int Malaryta::Pixlar(int twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / TwipsPerTum)); }

int Malaryta::Radhojd(const QFont& font, QPaintDevice* enhet)
{
    return static_cast<int>(std::lround(QFontMetricsF(font, enhet).height() * TwipsPerTum / enhet->logicalDpiY()));
}

// The origin is added before the conversion, so the sum is rounded only once.
QPoint Malaryta::enhet(Punkt p) const { return {Pixlar(p.x + origo_.x, dpiX_), Pixlar(p.y + origo_.y, dpiY_)}; }

void Malaryta::Rensa()
{
    p_.fillRect(QRect(0, 0, p_.device()->width(), p_.device()->height()), bakgrund_);
    position_ = {};
}

void Malaryta::Linje(Punkt fran, Punkt till)
{
    p_.setPen(linjepenna());
    p_.drawLine(enhet(fran), enhet(till));
}

void Malaryta::Rektangel(Punkt horn, Punkt motsatt)
{
    p_.setPen(linjepenna());
    p_.setBrush(Qt::NoBrush);
    // Through the four corners themselves: a QRect's outline would stand one pixel wider.
    const QPoint a = enhet(horn), b = enhet(motsatt);
    p_.drawPolygon(QPolygon({a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y())}));
}

void Malaryta::Skriv_Rad(const std::string& text)
{
    p_.setPen(QColor(Qt::black));
    const QPoint topp = enhet(position_);
    // drawText with a point places the baseline there, so the ascent is added to bring the top of
    // the text to the position.
    const double ascent = QFontMetricsF(p_.font(), p_.device()).ascent();
    p_.drawText(QPointF(topp.x(), topp.y() + ascent), QString::fromStdString(text));
    position_ = {0, position_.y + radhojd_};
}

}  // namespace dim
