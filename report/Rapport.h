#pragma once
// The result report of a sized case, drawn on any surface: the review window draws it on a
// recording that it replays when it paints, the printout on a page. Drawing reads the case
// as sized and changes and computes nothing of the sizing itself.
//
//   Granska, the printed page: the window prepares its case (Forbered_Fallet_For_Rapport,
//   the one step that changes it) -> Rita_Rapport: designation -> sketch -> lines from y 700.

#include "dimensioning/Utfall.h"

namespace dim {

class Rityta;
struct Rapportform;

void Rita_Rapport(const Utfall& u, char decimaltecken, Rityta& yta, const Rapportform& form);

// The review: the surface cleared and the whole report drawn again in the window's form.
void Granska(const Utfall& u, char decimaltecken, Rityta& yta);

}  // namespace dim
