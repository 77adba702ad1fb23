#include "window/qt/Flikyta.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QVBoxLayout>

namespace dim {

Flikyta::Flikyta(QWidget* forelder) : QWidget(forelder) {}

void Flikyta::satt(QTabBar* rad, QWidget* innehall)
{
    rad_ = rad;
    rad_->setDrawBase(false);
    auto* kolumn = new QVBoxLayout(this);
    kolumn->setContentsMargins(0, 0, 0, 0);
    kolumn->setSpacing(0);
    kolumn->addWidget(rad_, 0, Qt::AlignLeft);
    kolumn->addWidget(innehall, 1);
    connect(rad_, &QTabBar::currentChanged, this, [this] { update(); });
}

void Flikyta::paintEvent(QPaintEvent*)
{
    if (!rad_) return;
    // The pane's top edge runs under the tabs by the style's overlap, as in a tab widget,
    // so that the current tab opens into the pane.
    const int overlapp = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    QStyleOptionTabWidgetFrame ram;
    ram.initFrom(this);
    ram.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    ram.shape = QTabBar::RoundedNorth;
    ram.tabBarSize = rad_->size();
    ram.tabBarRect = rad_->geometry();
    ram.rect = rect().adjusted(0, rad_->geometry().bottom() + 1 - overlapp, 0, 0);
    if (rad_->currentIndex() >= 0) ram.selectedTabRect = rad_->tabRect(rad_->currentIndex()).translated(rad_->pos());
    QPainter malare(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &ram, &malare, this);
}

}  // namespace dim
