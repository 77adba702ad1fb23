#include "dimensioning/Berakna.h"

#include "common/LasTal.h"
#include "common/Talformer.h"
#include "dimensioning/BeraknaArea.h"
#include "dimensioning/LagstaStrom.h"
#include "dimensioning/Parallella.h"
#include "dimensioning/Skyddssteg.h"
#include "dimensioning/Totalfaktor.h"
#include "dimensioning/Visattal.h"
#include "records/Listindex.h"

#include <string>

namespace dim {
namespace {

std::string Med_Tecken(float v) { return SignedText(Varde(v)); }

void Gemensam_Sakring(Berakningstillstand& t, Resultat& r, float strom)
{
    Max_Sakring(strom, t.Skydd_Varde);
    r.StromInst = "Max säkr = " + Med_Tecken(t.Skydd_Varde) + " A";
    r.Skyddsvarde = Visat_Tal(Varde(t.Skydd_Varde));
}

// A fuse for each cable: with several cables the rating is per cable.
void Individuell_Sakring(Berakningstillstand& t, Resultat& r, float strom, double N, char decimaltecken)
{
    if (N <= 1) return Gemensam_Sakring(t, r, strom);
    Max_Sakring(strom, t.Skydd_Varde);
    r.StromInst = GenerelltTal(Varde(t.Skydd_Varde), decimaltecken) + " A/kabel";
    r.Skyddsvarde = Visat_Tal(Varde(t.Skydd_Varde));
}

void Dvargbrytare(Berakningstillstand& t, Resultat& r, float strom)
{
    Max_Dvarg(strom, t.Skydd_Varde);
    r.StromInst = "Märkström In = " + Med_Tecken(t.Skydd_Varde) + " A";
    r.Skyddsvarde = Visat_Tal(Varde(t.Skydd_Varde));
}

// Page 0: the current value of the typed area and the device setting it allows.
Indataandringar Strom_For_Area(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, char decimaltecken)
{
    t.Kabelarea = Las_Tal(fall.InmatnText);
    if (Indataandringar a = Lagsta_Strom(t, fall, r); !a.empty()) return a;
    // During start-up the search writes nothing, and the figure shown stands.
    const double S = t.Uppstart == 1 ? r.Strom : Strom_Per_Kabel(t);
    r.Strom = S;
    const double N = Antal_Parallella(fall);
    r.ResText = GenerelltTal(Varde(S * N), decimaltecken) + " A";
    // The devices for the whole take the total as ResText shows it.
    const double total = Visat_Tal(Varde(S * N));
    switch (fall.InmatnBox) {
    case Skyddstyp::Individuell_Sakring: Individuell_Sakring(t, r, static_cast<float>(S), N, decimaltecken); break;
    case Skyddstyp::Gemensam_Sakring: Gemensam_Sakring(t, r, static_cast<float>(total)); break;
    case Skyddstyp::Dvargbrytare: Dvargbrytare(t, r, static_cast<float>(total)); break;
    case Skyddstyp::MCCB:
    case Skyddstyp::Effektbrytare:
        r.StromInst = "Max Ir = " + r.ResText;
        r.Skyddsvarde = total;
        break;
    default: break;
    }
    r.RedtionFaktor = Totalfaktor_Text(t, decimaltecken);
    return {};
}

// Page 1: the smallest area for the typed setting and the setting that area allows.
Indataandringar Area_For_Skydd(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, char decimaltecken)
{
    if (Indataandringar a = Berakna_Area(t, fall, r, decimaltecken); !a.empty()) return a;
    const double S = Strom_Per_Kabel(t);
    r.Strom = S;
    const double N = Antal_Parallella(fall);
    switch (fall.InmatnBox) {
    case Skyddstyp::Individuell_Sakring: Individuell_Sakring(t, r, static_cast<float>(S), N, decimaltecken); break;
    case Skyddstyp::Gemensam_Sakring: Gemensam_Sakring(t, r, static_cast<float>(S)); break;
    case Skyddstyp::Dvargbrytare: Dvargbrytare(t, r, static_cast<float>(S * N)); break;
    case Skyddstyp::MCCB:
    case Skyddstyp::Effektbrytare:
        r.StromInst = "Max Ir = " + SignedText(Varde(S * N)) + " A";
        r.Skyddsvarde = Visat_Tal(Varde(S * N));
        break;
    default: break;
    }
    r.RedtionFaktor = Totalfaktor_Text(t, decimaltecken);
    return {};
}

}  // namespace

Indataandringar Berakna_Andringar(const Berakningstillstand& t, const Kabelfall& fall)
{
    if (fall.Sida == 1) return Berakna_Area_Andringar(t, fall);
    return Lagsta_Strom_Andringar(t, fall);
}

Indataandringar Berakna(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, char decimaltecken)
{
    // Berakna_Area itself writes nothing when it asks for input changes.
    if (fall.Sida == 1) return Area_For_Skydd(t, fall, r, decimaltecken);
    // The changes come before anything is written: a calculation that asks for them leaves
    // the state and the results as they were.
    if (Indataandringar a = Lagsta_Strom_Andringar(t, fall); !a.empty()) return a;
    return Strom_For_Area(t, fall, r, decimaltecken);
}

}  // namespace dim
