#pragma once
// The four number forms of the reports and result boxes. The regional decimal separator is
// a parameter; the forms never use a thousands separator and always a plain '-' for minus.

#include "common/Varde.h"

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

}  // namespace dim
