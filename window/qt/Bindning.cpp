/*
 * Carries the part of the mirroring that widget kinds share: naming, watching, tooltip and
 * visibility.
 */
#include "window/qt/Bindning.h"

#include <QColor>
#include <QWidget>

namespace dim {

QColor qfarg(std::uint32_t farg)
{
    // For example, 0xFF8000 gives red 0, green 128 and blue 255.
    return QColor(static_cast<int>(farg & 0xFFu), static_cast<int>((farg >> 8) & 0xFFu),
                  static_cast<int>((farg >> 16) & 0xFFu));
}

Bindning::Bindning(Kontroll& kontroll, QWidget* widget) : QObject(widget), kontroll_(kontroll), widget_(widget)
{
    widget->setObjectName(qtext(kontroll.objektnamn()));
}

void Bindning::folj()
{
    bevakning_ = kontroll_.bevaka([this] { visa(); });
    visa();
}

QString Bindning::visadTooltip() const { return qtext(kontroll_.tooltip()); }

void Bindning::visaGemensamt()
{
    const QString tips = visadTooltip();
    if (widget_->toolTip() != tips) widget_->setToolTip(tips);
    // Equal values mean a mismatch, as one says hidden and the other visible. isHidden() ignores
    // whether the parent is shown.
    if (widget_->isHidden() == kontroll_.synlig()) widget_->setHidden(!kontroll_.synlig());
}

}  // namespace dim
