#pragma once
// A scroll area that asks its window for the whole size of what it holds, as if it held it
// directly, up to a ceiling: a window built round it keeps its look and grows with its
// content where the screen has room, and scrolls the rest where it has not.

#include <QScrollArea>
#include <QSize>

namespace dim {

class Takrullyta : public QScrollArea {
public:
    Takrullyta(QWidget* innehall, QWidget* forelder);

    // The most the area asks for; a side that the content needs more of scrolls, and the
    // other side takes room for its scroll bar.
    void setTak(const QSize& tak);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Wrapped texts stand as high as they need at the width given, as in a window's own layout.
    bool hasHeightForWidth() const override;
    int heightForWidth(int bredd) const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override;

private:
    QSize behov(QSize innehall) const;

    QSize tak_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

}  // namespace dim
