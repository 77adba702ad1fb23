#include "window/Radmodell.h"

namespace dim {

Radmodell::Radmodell() { f_.Form_Load(); }

}  // namespace dim
