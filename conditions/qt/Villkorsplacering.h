#pragma once
// Where a window covers the least of another window's inputs: the free area of the screen
// is tried in steps, from the top right, and the place that hides the smallest area of
// the input rectangles wins; the first of equals stays.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace dim {

QPoint Minst_Skymmande_Plats(const QRect& skarm, const QSize& ram, const std::vector<QRect>& inmatningar);

// The visible text boxes that take input, lists, check boxes, options and buttons of a
// window, in global coordinates.
std::vector<QRect> Inmatningsytor(const QWidget* fonster);

}  // namespace dim
