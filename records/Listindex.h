#pragma once
// The indexes of the window's four lists that the rules and the calculation tell apart:
// cable type (Ledning, stored in Ledningstyp), conductor material (Material, stored in
// Ledarmaterial), insulation (Isol, stored in Isoleringstyp) and protective device
// (InmatnBox). The values are the positions of the items in their lists and are stored as
// the 16-bit integers of the calculation state; -1 is a list with nothing selected.

#include <cstdint>

namespace dim {

// The selected index of a list before anything is selected.
inline constexpr std::int16_t Inget_Val = -1;

namespace Ledningstyp {
inline constexpr std::int16_t Flerledare = 0;
inline constexpr std::int16_t Enledare_Triangel = 1;
inline constexpr std::int16_t Enledare_Plan = 2;
inline constexpr std::int16_t Hangspiral_ALUS = 3;
inline constexpr std::int16_t Luftledning_Vagratt = 4;
inline constexpr std::int16_t Luftledning_Lodratt = 5;
}  // namespace Ledningstyp

namespace Ledarmaterial {
inline constexpr std::int16_t Cu_Cu = 0;
inline constexpr std::int16_t Al_Cu = 1;
inline constexpr std::int16_t Al_Al = 2;
inline constexpr std::int16_t AlMg = 3;
inline constexpr std::int16_t FeAl = 4;
}  // namespace Ledarmaterial

namespace Isoleringstyp {
inline constexpr std::int16_t PVC = 0;
inline constexpr std::int16_t PEX_EPR = 1;
inline constexpr std::int16_t Mineral_70 = 2;
inline constexpr std::int16_t Mineral_105 = 3;
inline constexpr std::int16_t Oisolerad = 4;
}  // namespace Isoleringstyp

namespace Skyddstyp {
inline constexpr std::int16_t Individuell_Sakring = 0;
inline constexpr std::int16_t Gemensam_Sakring = 1;
inline constexpr std::int16_t Dvargbrytare = 2;
inline constexpr std::int16_t MCCB = 3;
inline constexpr std::int16_t Effektbrytare = 4;
}  // namespace Skyddstyp

}  // namespace dim
