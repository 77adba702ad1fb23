#include "window/Inmatningsregler.h"

#include "common/LasTal.h"

#include <cmath>
#include <string_view>

namespace dim {
namespace {

bool arBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool arSiffra(char c) { return c >= '0' && c <= '9'; }

// The whole text is one number as Las_Tal reads it: blanks anywhere, a sign, digits with at
// most one decimal comma or point, and an exponent. Anything after it, which Las_Tal would
// drop without a word, makes it no number.
bool arEttTal(std::string_view text)
{
    std::string t;
    for (char c : text)
        if (!arBlank(c)) t += c;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool siffror = false, punkt = false;
    for (; i < t.size(); ++i) {
        if (arSiffra(t[i])) siffror = true;
        else if ((t[i] == ',' || t[i] == '.') && !punkt) punkt = true;
        else break;
    }
    if (!siffror) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < t.size() && arSiffra(t[i])) ++i;
        if (i == start) return false;
    }
    return i == t.size();
}

}  // namespace

std::string Talregel(const std::string& text)
{
    const double v = Las_Tal(text);
    return arEttTal(text) && std::isfinite(v) && v > 0 ? std::string() : Talfel;
}

std::string Antalsregel(const std::string& text)
{
    const double v = Las_Tal(text);
    return arEttTal(text) && std::isfinite(v) && v >= 1 && v == std::floor(v) ? std::string() : Antalsfel;
}

}  // namespace dim
