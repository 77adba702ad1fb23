/*
 * Returns what Skriv_Paraledn reports, and calls it only when the count comes out as 1.
 */
#include "dimensioning/Rapportregel.h"

#include "dimensioning/Fallregler.h"
#include "dimensioning/Parallella.h"

namespace dim {

bool Forbered_For_Rapport(Kabelfall& fall) { return Antal_Parallella(fall.Paraledn) <= 1 && Skriv_Paraledn(fall, "1"); }

}  // namespace dim
