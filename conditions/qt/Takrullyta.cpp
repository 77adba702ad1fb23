#include "conditions/qt/Takrullyta.h"

#include <QEvent>
#include <QStyle>

#include <algorithm>

namespace dim {

Takrullyta::Takrullyta(QWidget* innehall, QWidget* forelder) : QScrollArea(forelder)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    setWidget(innehall);
    // The viewport keeps the content's changes of size to itself; the window must hear of them.
    innehall->installEventFilter(this);
}

void Takrullyta::setTak(const QSize& tak)
{
    tak_ = tak;
    updateGeometry();
}

QSize Takrullyta::behov(QSize innehall) const
{
    const int rullist = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool for_hog = innehall.height() > tak_.height();
    if (for_hog) innehall.rwidth() += rullist;
    if (innehall.width() > tak_.width()) {
        innehall.rheight() += rullist;
        if (!for_hog && innehall.height() > tak_.height()) innehall.rwidth() += rullist;
    }
    return innehall.boundedTo(tak_);
}

QSize Takrullyta::sizeHint() const
{
    if (!widget()) return QScrollArea::sizeHint();
    QSize s = widget()->sizeHint();
    // Wrapped texts stand as high as they need at that width, as in a window's own layout.
    if (widget()->hasHeightForWidth()) s.setHeight(widget()->heightForWidth(s.width()));
    return behov(s);
}

QSize Takrullyta::minimumSizeHint() const
{
    if (!widget()) return QScrollArea::minimumSizeHint();
    QSize s = widget()->minimumSizeHint();
    // Wrapped texts keep their lines at the width the area has: the window grows for them
    // where the screen has room, rather than squeezing them.
    if (widget()->hasHeightForWidth())
        s.setHeight(std::max(s.height(), widget()->heightForWidth(std::max(width(), s.width()))));
    return behov(s);
}

bool Takrullyta::hasHeightForWidth() const { return widget() && widget()->hasHeightForWidth(); }

int Takrullyta::heightForWidth(int bredd) const
{
    if (!hasHeightForWidth()) return -1;
    return std::min(widget()->heightForWidth(bredd), tak_.height());
}

bool Takrullyta::eventFilter(QObject* objekt, QEvent* handelse)
{
    if (objekt == widget() && handelse->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(objekt, handelse);
}

}  // namespace dim
