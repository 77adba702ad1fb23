#pragma once
// The four number forms of the reports and result boxes. The regional decimal separator is
// a parameter; the forms never use a thousands separator and always a plain '-' for minus.

#include "common/Varde.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dim {

// " .1", "-.25", " 246": a blank or minus, no zero before the point, '.' as separator,
// 7 significant digits for a 32-bit float, 15 otherwise, no trailing zeros.
std::string SignedText(const Varde& v);

// Whole numbers without decimals, others with the regional separator ("2,5", "63").
std::string GenerelltTal(const Varde& v, char decimaltecken);

// A blank (or minus), the general number format, one trailing blank: " 0,94 ".
std::string PrintatTal(const Varde& v, char decimaltecken);

// "0.000" with the regional separator, rounded: "0,800".
std::string TreDecimaler(double v, char decimaltecken);

// The value in whole hundredths, read from the digits its signed text shows (0.65 is 65,
// the 16-bit 1 is 100), so that it is the decimal number a table or a report prints, not
// its binary neighbour. None for a text, a value with more than two decimals, or one shown
// in exponent form.
std::optional<std::int64_t> Hundradelar(const Varde& v);

}  // namespace dim
