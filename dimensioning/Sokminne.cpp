/*
 * Keeps the first pass's row list for later passes, cut to the array's 32 places, unless keeping
 * is off.
 */
#include "dimensioning/Sokminne.h"

#include <algorithm>

namespace dim {

void Sokminne::behallRader(const std::uint8_t* borjan, const std::uint8_t* slut)
{
    if (!behall_) return;
    antal_rader_ = std::min<std::size_t>(static_cast<std::size_t>(slut - borjan), rader_.size());
    std::copy(borjan, borjan + antal_rader_, rader_.begin());
    rader_finns_ = true;
}

}  // namespace dim
