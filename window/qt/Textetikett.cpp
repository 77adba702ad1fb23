#include "window/qt/Textetikett.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>

namespace dim {

Textetikett::Textetikett(QWidget* forelder) : QLabel(forelder) {}

bool Textetikett::arEnRad() const
{
    return !text().isEmpty() && textFormat() == Qt::PlainText && !wordWrap() && pixmap().isNull() &&
           frameWidth() == 0 && margin() == 0 && indent() < 0 && layoutDirection() == Qt::LeftToRight;
}

// The label's own measure: for a single line the width it is given changes nothing, so the
// size it wants, the least it takes and the height of one line are the same rectangle,
// which a label otherwise lays its text out for three times.
QSize Textetikett::enRad() const
{
    const bool kortkommando = buddy() && text().contains(QLatin1Char('&'));
    if (mattGiltigt_ && matt_.text == text() && matt_.font == font() && matt_.marginaler == contentsMargins() &&
        matt_.minsta == minimumSize() && matt_.justering == static_cast<int>(alignment()) &&
        matt_.kortkommando == kortkommando && matt_.stil == style())
        return matt_.storlek;
    int flaggor = static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    if (kortkommando) {
        flaggor |= Qt::TextShowMnemonic;
        QStyleOption val;
        val.initFrom(this);
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &val, this)) flaggor |= Qt::TextHideMnemonic;
    }
    const QMargins m = contentsMargins();
    const QRect text_yta = fontMetrics().boundingRect(0, 0, 2000, 2000, flaggor, text());
    const QSize storlek =
        (text_yta.size() + QSize(m.left() + m.right(), m.top() + m.bottom())).expandedTo(minimumSize());
    matt_ = Matt{text(), font(), m, minimumSize(), static_cast<int>(alignment()), kortkommando, style(), storlek};
    mattGiltigt_ = true;
    return storlek;
}

QSize Textetikett::sizeHint() const
{
    ensurePolished();
    return arEnRad() ? enRad() : QLabel::sizeHint();
}

QSize Textetikett::minimumSizeHint() const
{
    ensurePolished();
    return arEnRad() ? enRad() : QLabel::minimumSizeHint();
}

}  // namespace dim
