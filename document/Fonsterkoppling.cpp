#include "document/Fonsterkoppling.h"

#include "document/Kabelprojekt.h"
#include "window/NyOverlast.h"

namespace dim {

Fonsterkoppling::Fonsterkoppling(Kabelprojekt& projekt, NyOverlast& f) : projekt_(projekt), f_(f)
{
    for (Kontroll* k : Indatakontroller(f_)) bevakningar_.push_back(k->bevaka([this] { kontrollAndrad(); }));
}

void Fonsterkoppling::valj(int i)
{
    vald_ = i >= 0 && i < projekt_.antal() ? i : -1;
    if (vald_ < 0) return;
    // Over the start-up values first, so that whatever the window showed before leaves
    // nothing behind that a fresh window would not have.
    laddar_ = true;
    Tillampa(projekt_.startvarden(), f_);
    Tillampa(projekt_.rad(vald_).val, f_);
    laddar_ = false;
    senast_ = Las_Radval(f_);
}

void Fonsterkoppling::kontrollAndrad()
{
    if (laddar_ || (vald_ < 0 && projekt_.antal() > 0)) return;
    // A watcher hears captions and colours too, and every step of a nested calculation;
    // only a change of the inputs is the row's.
    Radval nu = Las_Radval(f_);
    if (nu == senast_) return;
    senast_ = std::move(nu);
    if (vald_ < 0) {
        // With every row removed, what is typed next is a new row's, not lost.
        Projektrad rad;
        rad.val = senast_;
        projekt_.laggTill(0, std::move(rad));
        vald_ = 0;
        if (andrad) andrad(vald_);
        return;
    }
    if (projekt_.uppdatera(vald_, senast_) && andrad) andrad(vald_);
}

std::string Fonstertitel(const std::string& sokvag, bool andrad)
{
    // A new list that nothing has changed yet is the program as it starts.
    if (sokvag.empty() && !andrad) return "Dimensionering av lågspänningsledning";
    const std::size_t snedstreck = sokvag.rfind('/');
    std::string namn = sokvag.empty() ? "Namnlös" : sokvag.substr(snedstreck == std::string::npos ? 0 : snedstreck + 1);
    return namn + (andrad ? "*" : "") + " \u2013 Dimensionering av lågspänningsledning";
}

}  // namespace dim
