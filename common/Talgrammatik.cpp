#include "common/Talgrammatik.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace dim {
namespace {

// Spaces, tabs and line feeds; a carriage return ends the number like any other character.
bool arBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool arSiffra(char c) { return c >= '0' && c <= '9'; }

// No-break space and narrow no-break space in UTF-8.
std::size_t gruppmarkeVid(std::string_view t, std::size_t pos)
{
    const std::string_view rest = t.substr(pos);
    if (rest.starts_with("\xC2\xA0")) return 2;
    if (rest.starts_with("\xE2\x80\xAF")) return 3;
    return 0;
}

// Exponents are gathered with saturation: far beyond any double, yet far from overflowing
// when the mantissa's own exponent (at most the length of the text) is added.
constexpr long long Exponenttak = 1'000'000'000'000'000LL;

long long mattad(long long e) { return e > Exponenttak ? Exponenttak : e < -Exponenttak ? -Exponenttak : e; }

// The result is the correctly rounded double of what was read, infinity past the largest and
// 0 below the smallest, whatever the number of digits, without strtod (which follows the C
// library's LC_NUMERIC): up to 15 digits and a power of ten up to 22 are exact in a double,
// so one multiplication or division rounds them correctly; other numbers go through
// std::from_chars.
class Skanner {
public:
    Skanner(std::string_view t, bool tusental) : t_(t), tusental_(tusental) {}

    Talbild skanna()
    {
        Talbild b;
        bool negativ = false;
        const std::size_t start = (nasta(), pos_);
        if (char c = nasta(); c == '+' || c == '-') {
            negativ = c == '-';
            b.harTecken = true;
            ++pos_;
        }
        // The digits as a whole number while they are few; all of them as text once they
        // are more than that holds exactly.
        std::uint64_t heltal = 0;
        std::size_t antal = 0;
        std::string mantissa;
        long long exponent10 = 0;
        int iGruppen = 0;  // integer digits since the last group mark
        for (char c = nasta();; c = nasta()) {
            if (arSiffra(c)) {
                if (!b.harSiffror) b.forstaSiffran = c;
                b.harSiffror = true;
                if (++antal <= Exakta_Siffror) {
                    heltal = heltal * 10 + static_cast<std::uint64_t>(c - '0');
                } else {
                    if (mantissa.empty()) mantissa = Siffror(heltal, antal - 1);
                    mantissa += c;
                }
                if (b.avgransare) {
                    --exponent10;
                    ++b.decimaler;
                } else {
                    ++b.heltalssiffror;
                    ++iGruppen;
                }
                slut_ = pos_ + 1;
            } else if ((c == '.' || c == ',') && !b.avgransare) {
                b.avgransare = c;
                slut_ = pos_ + 1;
            } else if (std::size_t n = tusental_ && !b.avgransare && iGruppen > 0 ? gruppmarkeVid(t_, pos_) : 0;
                       n > 0 && pos_ + n < t_.size() && arSiffra(t_[pos_ + n])) {
                if (b.grupperad ? iGruppen != 3 : iGruppen > 3) b.felGrupperad = true;
                b.grupperad = true;
                iGruppen = 0;
                pos_ += n;
                continue;
            } else {
                break;
            }
            ++pos_;
        }
        if (b.grupperad && iGruppen != 3) b.felGrupperad = true;
        if (b.harSiffror) {
            const long long e = lasExponent();
            b.harExponent = e != Ingen_Exponent;
            exponent10 = mattad(exponent10 + (b.harExponent ? e : 0));
            const bool exakt =
                antal <= Exakta_Siffror && exponent10 >= -Exakt_Tiopotens && exponent10 <= Exakt_Tiopotens;
            const double v =
                exakt ? Exakt(heltal, exponent10)
                      : tillTal(antal <= Exakta_Siffror ? Siffror(heltal, antal) : std::move(mantissa), exponent10);
            b.varde = negativ ? -v : v;
        }
        nasta();
        b.helaTexten = pos_ == t_.size();
        for (std::size_t i = start; i < slut_ && !b.blankInuti; ++i) b.blankInuti = arBlank(t_[i]);
        return b;
    }

private:
    static constexpr std::size_t Exakta_Siffror = 15;
    static constexpr long long Exakt_Tiopotens = 22;
    static constexpr long long Ingen_Exponent = Exponenttak + 1;
    // A double is decided by the first 768 significant digits and whether any digit after
    // them is non-zero, so 800 and a non-zero last digit for the rest give the same double.
    static constexpr std::size_t Behallna_Siffror = 800;

    static double Exakt(std::uint64_t heltal, long long exponent10)
    {
        static constexpr double Tiopotens[Exakt_Tiopotens + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const double m = static_cast<double>(heltal);
        return exponent10 >= 0 ? m * Tiopotens[exponent10] : m / Tiopotens[-exponent10];
    }

    // The first `antal` digits again as text, leading zeros included.
    static std::string Siffror(std::uint64_t heltal, std::size_t antal)
    {
        std::string s(antal, '0');
        for (std::size_t i = antal; i > 0 && heltal > 0; --i, heltal /= 10)
            s[i - 1] = static_cast<char>('0' + heltal % 10);
        return s;
    }

    char nasta()
    {
        while (pos_ < t_.size() && arBlank(t_[pos_])) ++pos_;
        return pos_ < t_.size() ? t_[pos_] : '\0';
    }

    // The exponent, or Ingen_Exponent where none follows ("12e" is 12 followed by text).
    long long lasExponent()
    {
        const std::size_t start = pos_;
        char c = nasta();
        if (c != 'e' && c != 'E' && c != 'd' && c != 'D') return Ingen_Exponent;
        ++pos_;
        bool negativ = false;
        if (char s = nasta(); s == '+' || s == '-') {
            negativ = s == '-';
            ++pos_;
        }
        long long e = 0;
        bool harSiffror = false;
        for (char d = nasta(); arSiffra(d); d = nasta()) {
            harSiffror = true;
            e = mattad(e * 10 + (d - '0'));
            slut_ = ++pos_;
        }
        if (!harSiffror) {
            pos_ = start;
            return Ingen_Exponent;
        }
        return negativ ? -e : e;
    }

    // siffror · 10^exponent10, from the significant digits alone.
    static double tillTal(std::string siffror, long long exponent10)
    {
        const std::size_t forsta = siffror.find_first_not_of('0');
        if (forsta == std::string::npos) return 0.0;
        const std::size_t sista = siffror.find_last_not_of('0');
        exponent10 = mattad(exponent10 + static_cast<long long>(siffror.size() - 1 - sista));
        siffror = siffror.substr(forsta, sista + 1 - forsta);
        // The decimal exponent just above the first digit: the value lies in [0.1, 1) · 10^topp.
        const long long topp = static_cast<long long>(siffror.size()) + exponent10;
        if (topp > 310) return HUGE_VAL;  // at least 10^309
        if (topp < -324) return 0.0;      // below 10^-325, under half the smallest double
        if (siffror.size() > Behallna_Siffror) {
            exponent10 += static_cast<long long>(siffror.size() - Behallna_Siffror) - 1;
            siffror.resize(Behallna_Siffror);
            siffror += '1';
        }
        // std::from_chars ignores the C library's locale, unlike strtod and std::stod.
        const std::string s = siffror + "e" + std::to_string(exponent10);
        double v = 0.0;
        if (std::from_chars(s.data(), s.data() + s.size(), v).ec == std::errc::result_out_of_range)
            return topp > 0 ? HUGE_VAL : 0.0;
        return v;
    }

    std::string_view t_;
    bool tusental_;
    std::size_t pos_ = 0;
    std::size_t slut_ = 0;  // just after the last character that belongs to the number
};

}  // namespace

Talbild Skanna_Tal(std::string_view text, bool tusental) { return Skanner(text, tusental).skanna(); }

std::optional<double> Las_Strikt_Tal(std::string_view text, Talform form)
{
    const Talbild b = Skanna_Tal(text, form == Talform::Decimaltal);
    if (!b.harSiffror || !b.helaTexten || !std::isfinite(b.varde)) return std::nullopt;
    if (form == Talform::Decimaltal && (b.harExponent || b.blankInuti || b.felGrupperad)) return std::nullopt;
    return b.varde;
}

std::string Utan_Tusentalsmarken(std::string_view text)
{
    const Talbild b = Skanna_Tal(text, true);
    if (!b.grupperad || b.felGrupperad) return std::string(text);
    std::string ut;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = gruppmarkeVid(text, i);
        // Only marks between digits group them; the scan took no other.
        if (n > 0 && i > 0 && arSiffra(text[i - 1]) && i + n < text.size() && arSiffra(text[i + n])) {
            i += n;
        } else {
            ut += text[i++];
        }
    }
    return ut;
}

bool Kan_Vara_Tusental(const Talbild& b)
{
    return b.harSiffror && b.avgransare && !b.harExponent && !b.grupperad && b.decimaler == 3 &&
           b.heltalssiffror >= 1 && b.heltalssiffror <= 3 && b.forstaSiffran != '0';
}

}  // namespace dim
