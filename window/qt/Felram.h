#pragma once
// The mark of a box whose text the calculation does not take as typed: a red frame drawn
// over the box's own edge. It lies on top of the box, outside every layout, so showing it
// moves nothing, and clicks pass through it to the box.

#include <QWidget>

namespace dim {

class Felram : public QWidget {
    Q_OBJECT

public:
    explicit Felram(QWidget* ruta);

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override;
    void paintEvent(QPaintEvent* handelse) override;
};

}  // namespace dim
