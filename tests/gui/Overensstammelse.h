#pragma once
// Holds every control of the model against its widget: value, caption, tooltip,
// visibility, colour, items and page. Reports each disagreement by the control's name.

#include "window/NyOverlast.h"
#include "window/qt/NyOverlastFonster.h"

#include <QColor>

#include <cstdint>

namespace dim::test {

// The model's colour value with red in the low byte: 2066 is RGB(18, 8, 0).
inline QColor modellfarg(std::uint32_t f)
{
    return QColor(int(f % 256), int(f / 256 % 256), int(f / 65536 % 256));
}

void forvantaOverensstammelse(NyOverlast& m, const NyOverlastFonster& fonster);

}  // namespace dim::test
