#pragma once
// The one-line sketch of the circuit: busbar, protective device and cable, with the device
// value above the device and the cable designation beside it.

#include "dimensioning/Utfall.h"

namespace dim {

class Rityta;
struct Kabelbeteckning;
struct Rapportform;

// Draws nothing when the device is not chosen and there are several cables.
void Rita_Skiss(const Utfall& u, const Kabelbeteckning& k, Rityta& yta, const Rapportform& form);

}  // namespace dim
