#include "window/qt/Ramruta.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace dim {

Ramruta::Ramruta(QWidget* forelder) : QGroupBox(forelder) {}

// As a group box measures its title: the text and a blank, beside the box to tick where it
// has one, in the frame that the style draws around it.
QSize Ramruta::rubrikensMatt() const
{
    if (mattGiltigt_ && matt_.rubrik == title() && matt_.font == font() && matt_.kryssbar == isCheckable() &&
        matt_.platt == isFlat() && matt_.justering == static_cast<int>(alignment()) && matt_.stil == style())
        return matt_.storlek;
    QStyleOptionGroupBox val;
    initStyleOption(&val);
    const QFontMetrics fm = fontMetrics();
    int bredd = fm.horizontalAdvance(title()) + fm.horizontalAdvance(QLatin1Char(' '));
    int hojd = fm.height();
    if (isCheckable()) {
        bredd += style()->pixelMetric(QStyle::PM_IndicatorWidth, &val);
        bredd += style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &val);
        hojd = std::max(hojd, style()->pixelMetric(QStyle::PM_IndicatorHeight, &val));
    }
    const QSize storlek = style()->sizeFromContents(QStyle::CT_GroupBox, &val, QSize(bredd, hojd), this);
    matt_ = Matt{title(), font(), isCheckable(), isFlat(), static_cast<int>(alignment()), style(), storlek};
    mattGiltigt_ = true;
    return storlek;
}

QSize Ramruta::minimumSizeHint() const
{
    // What the frame holds its layout measures, and keeps until it changes.
    return rubrikensMatt().expandedTo(QWidget::minimumSizeHint());
}

}  // namespace dim
