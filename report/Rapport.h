#pragma once
// The result report of the current case, drawn on any surface: the review window draws it
// on a recording that it replays when it paints, the printout on a page. Drawing reads the
// calculation state and the controls as the last calculation left them, and changes and
// computes nothing of the sizing itself.
//
//   Granska, the printed page: Forbered_Fallet_For_Rapport (the one step that changes the
//   case) -> Rita_Rapport: designation -> sketch -> lines from y 700.

namespace dim {

class NyOverlast;
class Rityta;
struct Rapportform;

// The report's one change of the case, made before it is drawn: a count of 1 or less
// becomes "1" in Paraledn, which recalculates like the user's own edit, so that the report
// shows that result; the state keeps the return conductor's area of the result.
void Forbered_Fallet_For_Rapport(NyOverlast& f);

void Rita_Rapport(const NyOverlast& f, Rityta& yta, const Rapportform& form);

// The review: the case prepared, the surface cleared and the whole report drawn again in
// the window's form.
void Granska(NyOverlast& f, Rityta& yta);

// The review that follows the main window after a calculation: drawn as Granska draws it,
// without the report's change of the case, which would rewrite the box under the user's
// typing ("0" of "0,5" becoming "1"); the next Granska or printout makes it.
void Folj_Fallet(const NyOverlast& f, Rityta& yta);

}  // namespace dim
