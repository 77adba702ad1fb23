#pragma once
// A tab bar over one framed pane, drawn as the style draws a tab widget. Unlike a tab
// widget, the pane holds the same controls whichever tab is chosen: the tab chooses the
// calculation mode, not the controls.

#include <QWidget>

class QTabBar;

namespace dim {

class Flikyta : public QWidget {
    Q_OBJECT

public:
    explicit Flikyta(QWidget* forelder = nullptr);
    // The tab bar at the top, the pane's contents below it; both children of this widget.
    void satt(QTabBar* rad, QWidget* innehall);

protected:
    void paintEvent(QPaintEvent* handelse) override;

private:
    QTabBar* rad_ = nullptr;
};

}  // namespace dim
