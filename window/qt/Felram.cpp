/*
 * Draws a red frame over a box and follows its size through an event filter.
 */
#include "window/qt/Felram.h"

#include <QEvent>
#include <QPainter>

namespace dim {

Felram::Felram(QWidget* ruta) : QWidget(ruta)
{
    // The name is read once, so the box must have its own before this.
    setObjectName(ruta->objectName() + QStringLiteral("_fel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(ruta->rect());
    ruta->installEventFilter(this);
    hide();
}

bool Felram::eventFilter(QObject* objekt, QEvent* handelse)
{
    if (objekt == parent() && handelse->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objekt, handelse);
}

void Felram::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    // The inset of 1 keeps the 2 wide pen inside the widget, which would clip it.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace dim
