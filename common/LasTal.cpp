#include "common/LasTal.h"

#include "common/Talgrammatik.h"

#include <cstdint>

namespace dim {
namespace {

// The shown results and most typed counts are a few plain digits; they read as the same
// whole number without the general reading.
bool Bara_Siffror(std::string_view text)
{
    if (text.empty() || text.size() > 15) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

double Las_Tal(std::string_view text)
{
    if (Bara_Siffror(text)) {
        std::uint64_t heltal = 0;
        for (char c : text) heltal = heltal * 10 + static_cast<std::uint64_t>(c - '0');
        return static_cast<double>(heltal);
    }
    return Skanna_Tal(text).varde;
}

double Las_Tal(const char* text)
{
    return text ? Las_Tal(std::string_view(text)) : 0.0;
}

}  // namespace dim
