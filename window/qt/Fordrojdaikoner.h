#pragma once
// The style of the program's windows, with the icons of the buttons that a bar shows only
// when too narrow for its entries (the menu bar's "»") read when first drawn, not when the bar
// is made: reading them loads Qt's image plugins, which the first frame does not need.

#include <QProxyStyle>

namespace dim {

class Fordrojdaikoner : public QProxyStyle {
public:
    // stil: the name of the style to draw with, as QStyleFactory knows it.
    explicit Fordrojdaikoner(const QString& stil);

    QIcon standardIcon(StandardPixmap ikon, const QStyleOption* alternativ = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace dim
