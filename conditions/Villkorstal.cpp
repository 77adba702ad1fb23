/*
 * Judges typed condition values and words the refusals: a blank text passes, any other is parsed
 * strictly and then held against its field's range, an empty answer meaning no objection.
 */
#include "conditions/Villkorstal.h"

#include "common/Talformer.h"
#include "common/Talgrammatik.h"

#include <cmath>

namespace dim {
namespace {

bool arBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view trimmad(std::string_view s)
{
    while (!s.empty() && arBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && arBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A bound as the message gives it: "1", "0,5".
std::string talText(double v) { return Med_Decimaler(v, v == std::floor(v) ? 0 : 2, ','); }

}  // namespace

bool Ar_Tom(std::string_view text)
{
    for (char c : text)
        if (!arBlank(c)) return false;
    return true;
}

std::optional<double> Las_Villkorstal(std::string_view text) { return Las_Strikt_Tal(text, Talform::Decimaltal); }

std::string Villkorsfel(const Kabelfalt& falt, std::string_view text)
{
    // Must come before the parse, which gives none for a blank too and would report it as no
    // number.
    if (Ar_Tom(text)) return {};
    const std::optional<double> v = Las_Villkorstal(text);
    if (!v) return "är inget tal";
    // A bound of 0 or less means no upper limit; the bound itself is accepted: with 1, 1 passes, 0
    // and 1,01 do not.
    if (falt.hogst > 0)
        return *v > 0 && *v <= falt.hogst ? "" : "ska vara större än 0 och högst " + talText(falt.hogst);
    return *v > 0 ? "" : "ska vara större än 0";
}

std::string Vald_Pa_Areasidan(std::string_view text)
{
    return "Valt skydd: \u201D" + std::string(trimmad(text)) +
           "\u201D gäller bara fliken Beräkning av ströminställning på skydd; på fliken Beräkning av kabelarea är "
           "den angivna inställningen skyddet.";
}

}  // namespace dim
