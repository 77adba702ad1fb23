#pragma once
// Small layout helpers shared by the bands of the main window.

#include <QBoxLayout>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

namespace dim::placering {

// Space between the controls of one group.
constexpr int Tatt = 4;

// A titled frame holds its controls close to its edge, so that the window fits a laptop
// screen; the frames nest up to three deep.
inline void ramkant(QLayout* l, const QWidget* agare)
{
    if (qobject_cast<const QGroupBox*>(agare)) l->setContentsMargins(6, 4, 6, 6);
}

inline QVBoxLayout* kolumn(QWidget* agare, int mellanrum = Tatt)
{
    auto* l = new QVBoxLayout(agare);
    l->setSpacing(mellanrum);
    ramkant(l, agare);
    return l;
}

inline QHBoxLayout* rad(QWidget* agare = nullptr)
{
    auto* l = new QHBoxLayout(agare);
    if (!agare) l->setContentsMargins(0, 0, 0, 0);
    ramkant(l, agare);
    return l;
}

inline QGridLayout* rutnat(QWidget* agare = nullptr)
{
    auto* l = new QGridLayout(agare);
    if (!agare) l->setContentsMargins(0, 0, 0, 0);
    l->setVerticalSpacing(Tatt);
    ramkant(l, agare);
    return l;
}

// A box wide enough for about this many digits, however wide the font draws them.
inline void bredd(QWidget* w, int tecken)
{
    const int text = QFontMetrics(w->font()).horizontalAdvance(QString(tecken, QLatin1Char('0')));
    w->setFixedWidth(text + 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12);
}

inline void fet(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// The controls that belong to a check box stand in under its text.
inline int indrag(const QWidget* box)
{
    return box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
           box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
}

// Hidden controls keep their place, so the window does not shift as boxes are ticked.
inline void behallPlats(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
}

// The first options of stacked rows line up when they are equally wide.
inline void likaBredd(std::initializer_list<QWidget*> widgets)
{
    int storst = 0;
    for (QWidget* w : widgets) storst = std::max(storst, w->sizeHint().width());
    for (QWidget* w : widgets) w->setMinimumWidth(storst);
}

}  // namespace dim::placering
