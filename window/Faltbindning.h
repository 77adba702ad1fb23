#pragma once
// Each input of a case beside the control of the main window that holds it. The window's
// reading of its case, a row set on the window and the watch over its inputs all go through
// these, field by field of the field table (records/Kabelfalt.h).

#include "records/Kabelfall.h"
#include "records/Kabelfalt.h"
#include "records/Radval.h"

#include <functional>
#include <string>
#include <vector>

namespace dim {

class Kontroll;
class Kryssruta;
class NyOverlast;
class Textruta;

// The selected index of a list, an option group or the page, or the tick of the touch box;
// -1 where nothing is selected.
int Las_Val(const NyOverlast& f, int Kabelfall::*falt);
// Selects as a user would, so that the control's handler runs where the value changes.
void Satt_Val(NyOverlast& f, int Kabelfall::*falt, int index);

Textruta& Textruta_For(NyOverlast& f, std::string Kabelfall::*falt);
const Textruta& Textruta_For(const NyOverlast& f, std::string Kabelfall::*falt);

Kryssruta& Kryssruta_For(NyOverlast& f, Forlaggningsruta ruta);
const Kryssruta& Kryssruta_For(const NyOverlast& f, Forlaggningsruta ruta);

// The controls that hold a field: its one control, an option group's options, or the 24
// installation boxes.
std::vector<Kontroll*> Kontroller_For(NyOverlast& f, const Kabelfalt& falt);

// The case that the window's controls hold, kept in fall from now on: it starts as the
// controls stand, and each control writes its field there on every change of its value,
// before its handler runs.
void Bind_Kabelfall(NyOverlast& f, Kabelfall& fall);

// A rule of the case (dimensioning/Fallregler.h) applied to the case the window holds, and
// what it changed shown through the controls, field by field in table order, so that each
// control's handler runs as after a user's change. The rule's answer is returned.
bool Folj_Regel(NyOverlast& f, const std::function<bool(Kabelfall&)>& regel);

}  // namespace dim
