#include "common/Talformer.h"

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

std::string TreDecimaler(double v, char decimaltecken)
{
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (std::isnan(v)) return "NaN";
    // A value exactly halfway between two thousandths rounds away from zero, as the pattern
    // does; to_chars would round it to even. Only odd multiples of 1/16 lie exactly halfway,
    // and the next double away from zero is on the far side of the tie. Sixteen times the
    // largest doubles is no number; they are whole, so no tie.
    const double sextondelar = v * 16.0;
    if (std::isfinite(sextondelar) && std::trunc(sextondelar) == sextondelar && std::fmod(sextondelar, 2.0) != 0.0)
        v = std::nextafter(v, std::copysign(HUGE_VAL, v));
    char buf[400];  // the largest double in fixed notation has 309 digits
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    std::string s(buf, res.ptr);
    if (s == "-0.000") s = "0.000";
    if (auto p = s.find('.'); p != std::string::npos) s[p] = decimaltecken;
    return s;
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
