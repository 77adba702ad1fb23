#pragma once
// The last line of the report: how the cable winning the lowest current value is laid,
// with the spacing of a group where the installation has one.

#include <string>

namespace dim {

class NyOverlast;

// Empty when no installation gave a result.
std::string Forlaggningsmening(const NyOverlast& f);

}  // namespace dim
