// The number forms on values of every kind, infinities, NaN, subnormal and huge numbers and
// any text included: they give a text, and for a finite value one that reads back as the
// value to the digits the form keeps.
#include "common/LasTal.h"
#include "common/Talformer.h"
#include "common/Varde.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

dim::Varde Godtyckligt(FuzzedDataProvider& p)
{
    switch (p.ConsumeIntegralInRange(0, 5)) {
    case 0: return {};
    case 1: return dim::Varde(p.ConsumeIntegral<std::int16_t>());
    case 2: {
        const auto bitar = p.ConsumeIntegral<std::uint32_t>();
        float f;
        std::memcpy(&f, &bitar, sizeof f);
        return dim::Varde(f);
    }
    case 3: {
        const auto bitar = p.ConsumeIntegral<std::uint64_t>();
        double d;
        std::memcpy(&d, &bitar, sizeof d);
        return dim::Varde(d);
    }
    case 4: return dim::Varde(p.ConsumeFloatingPoint<double>());
    default: return dim::Varde(p.ConsumeRemainingBytesAsString());
    }
}

[[noreturn]] void Fel(const char* form, const std::string& text, double v)
{
    std::fprintf(stderr, "%s of %.17g gave \"%s\"\n", form, v, text.c_str());
    std::abort();
}

// Reads back within half a unit of the last of `siffror` significant digits, that unit taken
// from the value's decimal exponent (a value just above 1 may be off by 5e-15, which is more
// than 5e-15 of it), plus the rounding of the text read back to a double.
void Tillbaka(const char* form, const std::string& text, double v, int siffror)
{
    if (text.empty()) Fel(form, text, v);
    if (!std::isfinite(v)) return;
    if (text.find("INF") != std::string::npos || text.find("NaN") != std::string::npos) Fel(form, text, v);
    const double las = dim::Las_Tal(text);
    const double storlek = std::fabs(v);
    const double enhet = storlek > 0 ? std::pow(10.0, std::floor(std::log10(storlek)) - (siffror - 1)) : 0;
    // The largest doubles round up past the largest double when cut to fewer digits.
    if (std::isinf(las) && storlek + enhet >= std::numeric_limits<double>::max()) return;
    // The smallest subnormals keep fewer digits than the form shows.
    const double tolerans = 0.5 * enhet * 1.0001 + 4 * storlek * std::numeric_limits<double>::epsilon() + 1e-320;
    if (!(std::fabs(las - v) <= tolerans)) Fel(form, text, v);
}

// Three decimals: within half a thousandth, plus the rounding of large values.
void TillbakaTre(const std::string& text, double v)
{
    if (text.empty()) Fel("TreDecimaler", text, v);
    if (!std::isfinite(v)) return;
    if (text.find("INF") != std::string::npos || text.find("NaN") != std::string::npos) Fel("TreDecimaler", text, v);
    const double las = dim::Las_Tal(text);
    if (std::isinf(las) && std::fabs(v) * (1 + 2.3e-16) >= std::numeric_limits<double>::max()) return;
    if (!(std::fabs(las - v) <= std::fabs(v) * 2.3e-16 + 0.0005)) Fel("TreDecimaler", text, v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider p(data, size);
    const char decimaltecken = p.ConsumeBool() ? ',' : '.';
    const dim::Varde v = Godtyckligt(p);
    const double x = v.tal();
    const int siffror = v.slag() == dim::Varde::Slag::Flyt32 ? 7 : 15;
    Tillbaka("SignedText", dim::SignedText(v), x, siffror);
    Tillbaka("GenerelltTal", dim::GenerelltTal(v, decimaltecken), x, siffror);
    Tillbaka("PrintatTal", dim::PrintatTal(v, decimaltecken), x, siffror);
    TillbakaTre(dim::TreDecimaler(x, decimaltecken), x);
    return 0;
}
