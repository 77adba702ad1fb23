#pragma once
// A label of plain text on one line, as the window's captions are, that measures its text
// once for both its size hints. A label of another kind measures as any label does.

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>

class QStyle;

namespace dim {

class Textetikett : public QLabel {
public:
    explicit Textetikett(QWidget* forelder);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The measure where the label's text is plain, not empty and on one line, with nothing beside it
    // (no frame, margin, indent or picture); else empty.
    QSize enRad() const;
    bool arEnRad() const;

    // What the measure depends on, and the measure.
    struct Matt {
        QString text;
        QFont font;
        QMargins marginaler;
        QSize minsta;
        int justering = 0;
        bool kortkommando = false;
        const QStyle* stil = nullptr;
        QSize storlek;
    };
    mutable Matt matt_;
    mutable bool mattGiltigt_ = false;
};

}  // namespace dim
