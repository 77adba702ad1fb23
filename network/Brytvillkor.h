#pragma once
// Breaking capacity by IEC 60364-4-43, 434.5.1: the device must break the largest fault
// current where it sits, Ik3 max at the row's start ≤ 1000 · Brytförmåga (kA). Icn for an
// MCB, Icu for an MCCB or circuit-breaker, the breaking range of a fuse.

#include <optional>
#include <string>

namespace dim {

enum class Kontrollutfall { Uppfyllt, Ej_Uppfyllt, Ej_Kontrollerat };

struct Brytvillkorsresultat {
    Kontrollutfall Utfall = Kontrollutfall::Ej_Kontrollerat;
    double Ik3 = 0;        // A, at the row's start
    double Brytstrom = 0;  // A, 1000 · Brytförmåga
    std::string Orsak;     // why it was not checked
};

Brytvillkorsresultat Brytvillkor(std::optional<double> ik3Borjan, std::optional<double> brytformagaKA);

// The list cell: "ja", "nej" or empty.
std::string Kontrollcell(Kontrollutfall u);

}  // namespace dim
