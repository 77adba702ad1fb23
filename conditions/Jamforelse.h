#pragma once
// The conditions compare sums of decimal figures, which binary arithmetic lands a few units of
// the last place beside their decimal value: 4 % reached exactly by hand must not read
// 4,000000000000001 % and fail. A relative margin far below any figure shown decides ties
// the way the hand calculation does.

namespace dim {

inline constexpr double Relativ_Marginal = 1e-9;

inline constexpr bool Hogst(double varde, double grans)
{
    return varde <= grans + Relativ_Marginal * (grans < 0 ? -grans : grans);
}

inline constexpr bool Minst(double varde, double grans)
{
    return varde >= grans - Relativ_Marginal * (grans < 0 ? -grans : grans);
}

}  // namespace dim
