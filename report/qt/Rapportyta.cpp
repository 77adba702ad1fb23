#include "report/qt/Rapportyta.h"

#include "report/qt/Malaryta.h"

#include <QPainter>
#include <QPalette>

namespace dim {

Rapportyta::Rapportyta(int bredd, int hojd, QWidget* forelder) : QWidget(forelder)
{
    setObjectName(QStringLiteral("Rapportyta"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Malaryta::Pixlar(bredd, logicalDpiX()), Malaryta::Pixlar(hojd, logicalDpiY()));
}

int Rapportyta::radhojd() { return Malaryta::Radhojd(font(), this); }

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
