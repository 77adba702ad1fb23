#pragma once
// Small helpers shared by the factor tests: readable kinds in failure messages and one
// check of a factor's value together with the kind it is stored as.

#include "common/Varde.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace dim {

inline const char* Slagnamn(Varde::Slag s)
{
    switch (s) {
    case Varde::Slag::Tom: return "Tom";
    case Varde::Slag::Heltal16: return "Heltal16";
    case Varde::Slag::Flyt32: return "Flyt32";
    case Varde::Slag::Flyt64: return "Flyt64";
    case Varde::Slag::Text: return "Text";
    }
    return "?";
}

inline void PrintTo(Varde::Slag s, std::ostream* os) { *os << Slagnamn(s); }

// Exact comparison: a factor is a table cell, stored as it stands in the table.
inline testing::AssertionResult ArFaktor(const Varde& v, double varde, Varde::Slag slag)
{
    if (v.slag() != slag || v.tal() != varde)
        return testing::AssertionFailure() << "got " << v.tal() << " (" << Slagnamn(v.slag()) << "), want " << varde
                                           << " (" << Slagnamn(slag) << ")";
    return testing::AssertionSuccess();
}

// A grouping cell as it must be stored: 1 as the 16-bit integer 1, other cells as 64-bit floats.
inline testing::AssertionResult ArCell(const Varde& v, double cell)
{
    return ArFaktor(v, cell, cell == 1.0 ? Varde::Slag::Heltal16 : Varde::Slag::Flyt64);
}

// A factor read from one of the 32-bit temperature, resistivity or depth tables.
inline testing::AssertionResult ArTabellvarde(const Varde& v, float cell)
{
    return ArFaktor(v, static_cast<double>(cell), Varde::Slag::Flyt32);
}

inline testing::AssertionResult ArEjBeraknad(const Varde& v) { return ArFaktor(v, 1, Varde::Slag::Heltal16); }

// Something an earlier calculation could have left in a factor.
inline Varde Gammalt_Varde() { return Varde(0.123); }

}  // namespace dim
