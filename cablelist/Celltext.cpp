/*
 * Copies a text with each byte that is not valid UTF-8, and each character listed as invisible,
 * spelled out as a visible code, decoding one sequence at a time.
 */
#include "cablelist/Celltext.h"

#include <cstdio>

namespace dim {
namespace {

bool osynlig(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x061C || c == 0x115F ||
           c == 0x1160 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// Length and value of the UTF-8 sequence at s[i], or 0 where it is none.
std::size_t avkoda(std::string_view s, std::size_t i, char32_t& c)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char f = b(i);
    std::size_t n = f < 0x80                 ? 1
                    : f >= 0xC2 && f <= 0xDF ? 2
                    : f >= 0xE0 && f <= 0xEF ? 3
                    : f >= 0xF0 && f <= 0xF4 ? 4
                                             : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // The mask keeps the lead byte's value bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    c = n == 1 ? f : f & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // Smallest value for each length n, which refuses overlong forms: E0 9F BF decodes to 0x7FF,
    // below 0x800.
    const char32_t minst[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < minst[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string Synlig(std::string_view s)
{
    std::string ut;
    ut.reserve(s.size());
    char kod[16];
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = 0;
        const std::size_t n = avkoda(s, i, c);
        // Only one byte is passed over, so decoding resumes at the very next: E2 41 gives \xE2 and
        // then A.
        if (n == 0) {
            std::snprintf(kod, sizeof kod, "\\x%02X", static_cast<unsigned char>(s[i]));
            ut += kod;
            ++i;
            continue;
        }
        // Tab becomes U+0009, and line breaks are spelled out too, so the result stays on one
        // line.
        if (osynlig(c)) {
            std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(c));
            ut += kod;
        } else {
            ut.append(s, i, n);
        }
        i += n;
    }
    return ut;
}

}  // namespace dim
