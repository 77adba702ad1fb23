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

// Exactly this many decimals (0 to 20) with the separator given, a tie rounded away from zero
// as the window's factor shows it: 0,0625 gives "0,063" with three. A value that rounds to
// 0 has no minus; infinity and NaN are "INF", "-INF" and "NaN".
std::string Med_Decimaler(double v, int decimaler, char decimaltecken);

// "0.000" with the regional separator, rounded: "0,800".
std::string TreDecimaler(double v, char decimaltecken);

// Whole, a tie away from zero: 653,5 gives "654".
std::string Hela(double v);

// One decimal, and none where it is 0: "9,2", "320".
std::string En_Decimal(double v, char decimaltecken);

// The value in whole hundredths, read from the digits its signed text shows (0.65 is 65,
// the 16-bit 1 is 100), so that it is the decimal number a table or a report prints, not
// its binary neighbour. None for a text, a value with more than two decimals, or one shown
// in exponent form.
std::optional<std::int64_t> Hundradelar(const Varde& v);

}  // namespace dim
