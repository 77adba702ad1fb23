#include "dimensioning/Visattal.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace dim {

double Visat_Tal(const Varde& v)
{
    const double x = v.tal();
    if (!std::isfinite(x)) return 0;
    const int siffror = v.slag() == Varde::Slag::Flyt32 ? 7 : 15;
    char buf[64];
    const auto skrivet = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, siffror - 1);
    double ut = 0;
    const auto last = std::from_chars(buf, skrivet.ptr, ut, std::chars_format::scientific);
    // Rounding the largest numbers up leaves the range, which reads as infinity.
    if (last.ec == std::errc::result_out_of_range) return std::fabs(x) >= 1 ? std::copysign(HUGE_VAL, x) : 0.0 * x;
    return ut;
}

}  // namespace dim
