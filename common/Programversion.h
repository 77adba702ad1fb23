#pragma once
// The program's name and version as its texts give them: --version, the About box, the
// footer of the report.

namespace dim {

inline constexpr const char* Programnamn = "Dimensionering av lågspänningsledning";
inline constexpr const char* Programversion = DIM_VERSION;

}  // namespace dim
