#include "lista/Radmodell.h"

namespace dim {

Radmodell::Radmodell() { f_.Form_Load(); }

Radresultat Las_Resultat(const NyOverlast& f)
{
    return {f.Stromv.text(), f.Forlsatt.text(), f.RedtionFaktor.text(), f.ResText.text(), f.StromInst.text()};
}

Radresultat Dimensionera_Rad(const Radval& val)
{
    Radmodell m;
    Tillampa(val, m.fonster());
    return Las_Resultat(m.fonster());
}

}  // namespace dim
