#pragma once
// What the main window shows of a case beside its inputs and results, decided from the case
// alone: the question of the touch box, the ALUS notice, the captions of the page, and the
// area the calculation state takes from the typed number.

#include "records/Kabelfall.h"

#include <optional>
#include <string_view>

namespace dim {

// The box "Isolberor" asks one of two questions, by the cable.
struct Beroringsfraga {
    std::string_view rubrik;
    std::string_view tips;
    friend bool operator==(const Beroringsfraga&, const Beroringsfraga&) = default;
};
inline constexpr Beroringsfraga Fraga_Fullskarm{"Fullskärm", "Ange om fullskärmsutförande eller inte"};
inline constexpr Beroringsfraga Fraga_Mineral{"Mineral åtkom- lig för beröring", "Ange om 70 °C kabel går att beröra"};
// None where the box is hidden; its tick stays for the next time it is shown.
std::optional<Beroringsfraga> Beroringsfraga_For(const Kabelfall& fall);

// The material snaps back and a tray is refused while ALUS is chosen: the notice says why.
inline constexpr std::string_view Alusregel_Text = "Hängspiral ALUS: alltid Al/Al, PEX/EPR, hängande fritt";
bool Visar_Alusregel(const Kabelfall& fall);

// The same typed number is an area on page 0 and a device setting on page 1, the page of the
// area; the captions of the box and of the result beside it say which.
struct Sidrubriker {
    std::string_view inmatning;  // Label8
    std::string_view resultat;   // Label9
    friend bool operator==(const Sidrubriker&, const Sidrubriker&) = default;
};
inline constexpr Sidrubriker Rubriker_Strom{"Ange kabelarean mm²:", "Strömvärde A:"};
inline constexpr Sidrubriker Rubriker_Area{"Ange önskad inställning på skyddet A:", "Kabelarea mm²:"};
Sidrubriker Sidrubriker_For(const Kabelfall& fall);

// The area the calculation state takes off the area page: the typed number as the box reads
// it. None on the area page, where the search tries the areas and the state keeps the last.
std::optional<double> Angiven_Kabelarea(const Kabelfall& fall);

}  // namespace dim
