#include "cablelist/Radmodell.h"

namespace dim {

Radmodell::Radmodell() { f_.Form_Load(); }

Radresultat Dimensionera_Rad(const Radval& val)
{
    Radmodell m;
    NyOverlast& f = m.fonster();
    Tillampa(val, f);
    return Las_Radresultat(f);
}

Radresultat Las_Radresultat(const NyOverlast& f)
{
    return {f.Las_Resultattexter(), Las_Villkorstexter(Bedom_Villkor(f), f.decimaltecken())};
}

}  // namespace dim
