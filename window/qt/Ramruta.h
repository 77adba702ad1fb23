#pragma once
// A titled frame that measures its title once: a group box lays its title out afresh each
// time a layout asks for its least size, which the window's layouts do several times on
// the way to the first frame. What it wants is a group box's own measure.

#include <QFont>
#include <QGroupBox>
#include <QSize>
#include <QString>

class QStyle;

namespace dim {

class Ramruta : public QGroupBox {
public:
    explicit Ramruta(QWidget* forelder);

    QSize minimumSizeHint() const override;

private:
    // The least size of the title and its frame, without what the frame holds.
    QSize rubrikensMatt() const;

    struct Matt {
        QString rubrik;
        QFont font;
        bool kryssbar = false;
        bool platt = false;
        int justering = 0;
        const QStyle* stil = nullptr;
        QSize storlek;
    };
    mutable Matt matt_;
    mutable bool mattGiltigt_ = false;
};

}  // namespace dim
