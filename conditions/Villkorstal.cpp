#include "conditions/Villkorstal.h"

#include "common/LasTal.h"

#include <cctype>
#include <cmath>

namespace dim {
namespace {

std::string_view trimmad(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// An optional sign, digits and at most one decimal comma or point, with a digit somewhere.
bool arDecimaltal(std::string_view s)
{
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    int separatorer = 0;
    int siffror = 0;
    for (char c : s) {
        if (c == ',' || c == '.')
            ++separatorer;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            ++siffror;
        else
            return false;
    }
    return separatorer <= 1 && siffror > 0;
}

}  // namespace

bool Ar_Tom(std::string_view text) { return trimmad(text).empty(); }

std::optional<double> Las_Villkorstal(std::string_view text)
{
    const std::string_view s = trimmad(text);
    if (!arDecimaltal(s)) return std::nullopt;
    const double v = Las_Tal(s);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string Villkorsfel(Villkorsruta ruta, std::string_view text)
{
    if (Ar_Tom(text)) return {};
    const std::optional<double> v = Las_Villkorstal(text);
    if (!v) return "är inget tal";
    if (ruta == Villkorsruta::Cosfi) return *v > 0 && *v <= 1 ? "" : "ska vara större än 0 och högst 1";
    return *v > 0 ? "" : "ska vara större än 0";
}

}  // namespace dim
