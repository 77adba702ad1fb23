/*
 * Reduces the locale's separator to one char; an empty one gives '.'.
 */
#include "window/qt/Decimaltecken.h"

#include <QLocale>

namespace dim {

char decimaltecken(const QLocale& regional)
{
    const QString tecken = regional.decimalPoint();
    return !tecken.isEmpty() && tecken.front() == QLatin1Char(',') ? ',' : '.';
}

}  // namespace dim
