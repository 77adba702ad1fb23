// Las_Tal on arbitrary bytes: it reads nothing outside the text and gives the value of the
// leading number as a plain reading does: the C library's strtod, in the "C" locale this
// program never leaves, on the number's characters alone. Overflow gives infinity,
// underflow 0, whatever the number of digits.
#include "common/LasTal.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool siffra(char c) { return c >= '0' && c <= '9'; }

// Blanks count nowhere, and the first comma is the decimal point: then the leading number
// is [+-]digits[.digits][(e|E|d|D)[+-]digits] with at least one mantissa digit.
std::string Talets_Tecken(std::string_view text)
{
    std::string s;
    bool komma = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (c == ',' && !komma) {
            komma = true;
            c = '.';
        }
        s += c;
    }
    std::size_t i = 0;
    std::string ut;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ut += s[i++];
    std::size_t siffror = 0;
    while (i < s.size() && siffra(s[i])) ut += s[i++], ++siffror;
    if (i < s.size() && s[i] == '.') {
        ut += s[i++];
        while (i < s.size() && siffra(s[i])) ut += s[i++], ++siffror;
    }
    if (siffror == 0) return "";
    if (i < s.size() && s[i] != '\0' && std::strchr("eEdD", s[i])) {
        std::size_t j = i + 1;
        std::string e = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) e += s[j++];
        const std::size_t fore = e.size();
        while (j < s.size() && siffra(s[j])) e += s[j++];
        if (e.size() > fore) ut += e;
    }
    return ut;
}

double Enkel_Lasning(std::string_view text)
{
    const std::string tal = Talets_Tecken(text);
    if (tal.empty()) return 0.0;
    errno = 0;
    return std::strtod(tal.c_str(), nullptr);
}

void Jamfor(double fatt, double vantat, std::string_view text)
{
    if (fatt == vantat || (std::isnan(fatt) && std::isnan(vantat))) return;
    std::fprintf(stderr, "Las_Tal gave %.17g, a plain reading %.17g, for %zu bytes: \"%.*s\"\n", fatt, vantat,
                 text.size(), static_cast<int>(text.size() > 400 ? 400 : text.size()), text.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's size, so that reading one byte too far is caught.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string_view vy(text.data(), text.size());
    Jamfor(dim::Las_Tal(vy), Enkel_Lasning(vy), vy);
    // The C-string form reads up to the first NUL.
    const std::string_view fore_nul(text.c_str());
    Jamfor(dim::Las_Tal(text.c_str()), Enkel_Lasning(fore_nul), fore_nul);
    return 0;
}
