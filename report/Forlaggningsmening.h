#pragma once
// The last line of the report: how the cable winning the lowest current value is laid,
// with the spacing of a group where the installation has one.

#include "dimensioning/Utfall.h"

#include <string>

namespace dim {

// Empty when no installation gave a result.
std::string Forlaggningsmening(const Utfall& u);

}  // namespace dim
