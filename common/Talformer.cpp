#include "common/Talformer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dim {
namespace {

int signifikantaSiffror(const Varde& v)
{
    return v.slag() == Varde::Slag::Flyt32 ? 7 : 15;
}

// The digits of |x| rounded to n significant digits, trailing zeros removed, and the
// decimal exponent of the first digit.
struct Siffror {
    std::string siffror;
    int exponent = 0;
};

Siffror avrunda(double x, int n)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, n - 1);
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    Siffror out;
    out.exponent = std::atoi(s.c_str() + e + 1);
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') out.siffror += s[i];
    while (out.siffror.size() > 1 && out.siffror.back() == '0') out.siffror.pop_back();
    return out;
}

// Fixed notation while the number fits the significant digits, exponent notation
// ("1.234568E+07") outside that.
std::string utanTecken(double x, int n, char decimaltecken, bool nollForeDecimal)
{
    if (x == 0.0) return "0";
    // A typed count such as "1e999" reaches here as infinity; show it rather than a number.
    if (std::isinf(x)) return "INF";
    if (std::isnan(x)) return "NaN";
    const Siffror s = avrunda(x, n);
    if (s.exponent >= n || s.exponent < -4) {
        std::string m = s.siffror.substr(0, 1);
        if (s.siffror.size() > 1) m += decimaltecken + s.siffror.substr(1);
        std::string e = std::to_string(std::abs(s.exponent));
        if (e.size() < 2) e = "0" + e;
        return m + "E" + (s.exponent < 0 ? "-" : "+") + e;
    }
    if (s.exponent < 0) {
        return std::string(nollForeDecimal ? "0" : "") + decimaltecken +
               std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.siffror;
    }
    const auto heltal = static_cast<std::size_t>(s.exponent + 1);
    if (s.siffror.size() <= heltal) return s.siffror + std::string(heltal - s.siffror.size(), '0');
    return s.siffror.substr(0, heltal) + decimaltecken + s.siffror.substr(heltal);
}

}  // namespace

std::string SignedText(const Varde& v)
{
    const double x = v.tal();
    return (x < 0 ? "-" : " ") + utanTecken(x, signifikantaSiffror(v), '.', false);
}

std::string GenerelltTal(const Varde& v, char decimaltecken)
{
    const double x = v.tal();
    return (x < 0 ? "-" : "") + utanTecken(x, signifikantaSiffror(v), decimaltecken, true);
}

std::string PrintatTal(const Varde& v, char decimaltecken)
{
    const double x = v.tal();
    return (x < 0 ? "-" : " ") + utanTecken(x, signifikantaSiffror(v), decimaltecken, true) + " ";
}

std::string Med_Decimaler(double v, int decimaler, char decimaltecken)
{
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (std::isnan(v)) return "NaN";
    decimaler = std::clamp(decimaler, 0, 20);
    // The largest double in fixed notation has 309 digits.
    char buf[400];
    // to_chars ignores the C library's locale and rounds the exact binary value correctly,
    // but a tie to even. A value exactly halfway between two steps of 10^-n is an odd
    // multiple of 2^-(n+1), whose decimal expansion ends in a 5 at place n+1: then the
    // digits up to n are raised by one step instead.
    const double skalad = std::ldexp(v, decimaler + 1);
    const bool mitt = std::isfinite(skalad) && std::trunc(skalad) == skalad && std::fmod(skalad, 2.0) != 0.0;
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimaler + (mitt ? 1 : 0));
    std::string s(buf, res.ptr);
    if (mitt) {
        s.pop_back();  // the 5
        if (s.back() == '.') s.pop_back();
        // Up by one in the last place, the carry rippling left; past the first digit a 1.
        std::size_t i = s.size();
        while (i > 0 && (s[i - 1] == '9' || s[i - 1] == '.')) {
            if (s[i - 1] == '9') s[i - 1] = '0';
            --i;
        }
        if (i > 0 && s[i - 1] != '-')
            ++s[i - 1];
        else
            s.insert(i, "1");
    }
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    if (auto p = s.find('.'); p != std::string::npos) s[p] = decimaltecken;
    return s;
}

std::string TreDecimaler(double v, char decimaltecken) { return Med_Decimaler(v, 3, decimaltecken); }

std::string Hela(double v) { return Med_Decimaler(v, 0, ','); }

std::string En_Decimal(double v, char decimaltecken)
{
    std::string ut = Med_Decimaler(v, 1, decimaltecken);
    if (ut.size() >= 2 && ut.ends_with("0") && ut[ut.size() - 2] == decimaltecken) ut.resize(ut.size() - 2);
    return ut;
}

std::optional<std::int64_t> Hundradelar(const Varde& v)
{
    if (v.arText()) return std::nullopt;
    // " 1.15", "-.5", " 12": at most fifteen digits in fixed notation, so the hundredths fit
    // in 64 bits; larger and smaller numbers take the exponent form.
    const std::string text = SignedText(v);
    std::int64_t hela = 0, delar = 0;
    int decimaler = -1;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && decimaler < 0) {
            decimaler = 0;
        } else if (c >= '0' && c <= '9') {
            if (decimaler < 0) {
                hela = hela * 10 + (c - '0');
            } else if (++decimaler <= 2) {
                delar = delar * 10 + (c - '0');
            } else {
                return std::nullopt;
            }
        } else {
            return std::nullopt;  // "1E-05", "INF", "NaN"
        }
    }
    if (decimaler == 1) delar *= 10;
    const std::int64_t h = hela * 100 + delar;
    return text[0] == '-' ? -h : h;
}

}  // namespace dim
