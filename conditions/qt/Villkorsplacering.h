#pragma once
// Where a window covers the least of another window's inputs: the free area of the screen
// is tried in steps, from the top right, and the place that hides the smallest area of
// the input rectangles wins; the first of equals stays.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

namespace dim {

QPoint Minst_Skymmande_Plats(const QRect& skarm, const QSize& ram, const std::vector<QRect>& inmatningar);

// The largest frame, from storst down to minst, that the free area of the screen holds
// without covering any of the input rectangles, and its place; none where no such frame fits.
std::optional<QRect> Fri_Plats(const QRect& skarm, const QSize& storst, const QSize& minst,
                               const std::vector<QRect>& inmatningar);

// The visible text boxes that take input, lists, check boxes, options and buttons of a
// window, in global coordinates; those of the windows it owns are not its.
std::vector<QRect> Inmatningsytor(const QWidget* fonster);

}  // namespace dim
