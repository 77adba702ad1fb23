#include "document/Fonsterkoppling.h"

#include "cablelist/Radinatet.h"
#include "document/Kabelprojekt.h"

namespace dim {
namespace {

std::string filnamn(const std::string& sokvag)
{
    const std::size_t snedstreck = sokvag.rfind('/');
    return sokvag.empty() ? "Namnlös" : sokvag.substr(snedstreck == std::string::npos ? 0 : snedstreck + 1);
}

}  // namespace

Fonsterkoppling::Fonsterkoppling(Kabelprojekt& projekt, Fallfonster& f) : projekt_(projekt), f_(f)
{
    bevakningar_ = f_.Bevaka_Indata([this](const Kontroll* k) { kontrollAndrad(k); });
    f_.Visa_Natet([this](char decimaltecken) { return natet(decimaltecken); });
}

Fonsterkoppling::~Fonsterkoppling() { f_.Visa_Natet({}); }

const Natuppgifter& Fonsterkoppling::natet(char decimaltecken)
{
    const int rad = vald_ >= 0 && vald_ < projekt_.antal() ? vald_ : -1;
    if (visat_ && visat_->rad == rad && visat_->stand == projekt_.stand() && visat_->decimaltecken == decimaltecken)
        return visat_->natet;
    // None while no row is selected.
    visat_ = Visat{rad, projekt_.stand(), decimaltecken,
                   rad >= 0 ? Som_Natuppgifter(projekt_.redovisning(rad, decimaltecken)) : Natuppgifter{}};
    return visat_->natet;
}

void Fonsterkoppling::listanAndrad()
{
    // Nothing shown yet: the window asks when it first shows the row.
    if (!visat_) return;
    const Natuppgifter fore = visat_->natet;
    if (natet(visat_->decimaltecken) != fore) f_.Natet_Andrat();
}

void Fonsterkoppling::flyttaVal(int i)
{
    vald_ = i;
    listanAndrad();
}

void Fonsterkoppling::valj(int i)
{
    avsluta();
    vald_ = i >= 0 && i < projekt_.antal() ? i : -1;
    if (vald_ < 0) return;
    // Over the start-up values first, so that whatever the window showed before leaves
    // nothing behind that a fresh window would not have.
    laddar_ = true;
    f_.Visa_Fall(projekt_.startvarden(), projekt_.rad(vald_).fall);
    laddar_ = false;
    senast_ = f_.Las_Kabelfall();
}

void Fonsterkoppling::kontrollAndrad(const Kontroll* k)
{
    if (laddar_ || vantande_ || (vald_ < 0 && projekt_.antal() > 0)) return;
    vantande_ = k;
    if (vantar)
        vantar();
    else
        avsluta();
}

void Fonsterkoppling::avsluta()
{
    const Kontroll* falt = vantande_;
    vantande_ = nullptr;
    if (!falt || (vald_ < 0 && projekt_.antal() > 0)) return;
    // A watcher hears captions and colours too; only a change of the inputs is the row's.
    Kabelfall nu = f_.Las_Kabelfall();
    if (nu == senast_) return;
    senast_ = std::move(nu);
    Radandring a;
    a.falt = falt;
    if (vald_ < 0) {
        // With every row removed, what is typed next is a new row's, not lost; it is read
        // as its line would be, as every edited row is.
        a.ny = true;
        a.rad = 0;
        a.efter = projekt_.medInmatning(Projektrad{}, senast_);
        vald_ = 0;
    } else {
        const Projektrad& rad = projekt_.rad(vald_);
        if (rad.fall == senast_ && rad.fel.empty() && !rad.tom()) return;
        a.rad = vald_;
        a.fore = rad;
        a.efter = projekt_.medInmatning(rad, senast_);
    }
    if (andring) return andring(std::move(a));
    if (a.ny)
        projekt_.laggTill(a.rad, std::move(a.efter));
    else
        projekt_.ersatt(a.rad, std::move(a.efter));
    if (andrad) andrad(vald_);
}

std::string Fonstertitel(const std::string& sokvag, bool andrad)
{
    // A new list that nothing has changed yet is the program as it starts.
    if (sokvag.empty() && !andrad) return "Dimensionering av lågspänningsledning";
    return filnamn(sokvag) + (andrad ? "*" : "") + " \u2013 Dimensionering av lågspänningsledning";
}

std::string Listtitel(const std::string& sokvag, bool andrad)
{
    return "Kabellista \u2013 " + filnamn(sokvag) + (andrad ? "*" : "");
}

}  // namespace dim
