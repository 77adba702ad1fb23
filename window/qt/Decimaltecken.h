#pragma once
// The decimal separator that the window model writes into shown numbers.

class QLocale;

namespace dim {

// ',' where the regional settings write a decimal comma, '.' for every other separator.
char decimaltecken(const QLocale& regional);

}  // namespace dim
