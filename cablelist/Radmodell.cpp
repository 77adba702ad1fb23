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
    const Villkorsbedomning b = Bedom_Villkor(f);
    Radresultat r{f.Las_Resultattexter(), Las_Villkorstexter(b, f.decimaltecken()), {}};
    // A list row with a cell its box refuses is not sized, so on a row what is left here is
    // a figure that no cell can show.
    if (b.lage == Villkorsbedomning::Lage::Felaktig_Indata)
        for (const std::string& orsak : b.orsaker) r.fel += (r.fel.empty() ? "" : " ") + orsak;
    return r;
}

}  // namespace dim
