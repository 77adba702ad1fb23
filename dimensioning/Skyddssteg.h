#pragma once
// The overload relation between a cable's current value and the protective device in front
// of it, for fuses and miniature circuit-breakers, in both directions.

namespace dim {

void Max_Sakring(float X, float& ut);  // largest fuse rating for a current value
void Krav_Sakring(float R, float& ut); // current value needed behind a fuse rating
void Max_Dvarg(float X, float& ut);    // largest breaker rating for a current value
void Krav_Dvarg(float R, float& ut);   // current value needed behind a breaker rating

}  // namespace dim
