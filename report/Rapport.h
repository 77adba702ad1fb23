#pragma once
// The result report of the current case, drawn on any surface: the review window draws it
// on a recording that it replays when it paints, the printout on a page. It reports the
// calculation state and the controls as the last calculation left them, and computes
// nothing of the sizing itself.
//
//   Rita_Rapport: count (a count of 1 or less becomes "1" in Paraledn, which
//   recalculates) -> return-conductor area and designation -> sketch -> lines from y 700.

namespace dim {

class NyOverlast;
class Rityta;
struct Rapportform;

void Rita_Rapport(NyOverlast& f, Rityta& yta, const Rapportform& form);

// The review: the surface cleared and the whole report drawn again in the window's form.
void Granska(NyOverlast& f, Rityta& yta);

}  // namespace dim
