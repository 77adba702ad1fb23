#pragma once
// Fixed ratings (whole amperes) of conductors not rated by the coefficient formulas.
// Outside a table's range of areas the rating is 0: no candidate.

#include <cstdint>

namespace dim {

void Strom_ALUS(double area, std::int16_t& ut);
void Strom_Cu(double area, std::int16_t& ut);
void Strom_Al(double area, std::int16_t& ut);
void Strom_AlMg(double area, std::int16_t& ut);
void Strom_FeAl(double area, std::int16_t& ut);
// Reference current of cables laid directly in ground, before the ground factors.
void Strom_Mark(std::int16_t& ut, double area, std::int16_t Ledarmaterial, std::int16_t Isoleringstyp);

}  // namespace dim
