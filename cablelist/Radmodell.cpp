/*
 * Starts the form on construction and reads its results back.
 */
#include "cablelist/Radmodell.h"

namespace dim {

Radmodell::Radmodell() { f_.Form_Load(); }

Radresultat Las_Radresultat(const NyOverlast& f) { return Radresultat_For(f.Las_Utfall(), f.decimaltecken()); }

}  // namespace dim
