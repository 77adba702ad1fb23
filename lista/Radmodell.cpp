/*
 * Sizes each row in a window of its own, so no input carries over.
 */
#include "lista/Radmodell.h"

namespace dim {

Radmodell::Radmodell() { f_.Form_Load(); }

Resultattexter Dimensionera_Rad(const Radval& val)
{
    Radmodell m;
    Tillampa(val, m.fonster());
    return m.fonster().Las_Resultattexter();
}

}  // namespace dim
