#pragma once
// Letters typed as a base letter and a combining mark ("o" and U+0308, as some systems save
// "ö") composed into the one character that the window's items hold, so that the same word
// matches whichever way it was saved. The Latin letters with grave, acute, circumflex,
// tilde, diaeresis, ring, cedilla and caron are composed, which covers Swedish and its
// neighbours; anything else is left as it is.

#include <string>
#include <string_view>

namespace dim {

std::string Nfc(std::string_view text);

}  // namespace dim
