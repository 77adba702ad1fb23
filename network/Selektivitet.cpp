/*
 * Grades two devices in series by comparing the limits that Granser gives for each. Two fuses are
 * settled by their ratings alone; other pairs must first pass the overload test and then the
 * short-circuit test. The grade stays Ej_Bedomd until a test decides it.
 */
#include "network/Selektivitet.h"

#include "common/Talformer.h"
#include "conditions/Jamforelse.h"

#include <cmath>

namespace dim {
namespace {

// Whole amperes, rounded down so that the limit never claims more than the figures give;
// a product that binary arithmetic lands just below a whole number keeps that number.
double helaAmpereNedat(double a)
{
    // 819.6 rounds to 820, which lies above it, so the floor 819 is returned.
    const double narmast = std::round(a);
    return Hogst(narmast, a) ? narmast : std::floor(a);
}

}  // namespace

Selektivitetsresultat Selektivitet(const Skyddsdata& matare, const Skyddsdata& rad, std::optional<double> ik3Borjan)
{
    Selektivitetsresultat r;
    if (!(matare.Varde > 0) || !(rad.Varde > 0)) return r;
    r.Matare = Granser(matare);
    r.Rad = Granser(rad);
    if (Ar_Sakring(matare.Typ) && Ar_Sakring(rad.Typ)) {
        const bool valfri = Minst(Samlad_Markstrom(matare), Sakringskvot * Samlad_Markstrom(rad));
        r.Grad = valfri ? Selektivitetsgrad::Selektivt : Selektivitetsgrad::Ej_Selektivt;
        return r;
    }
    // A 16 A MCB under another has I_f 23.2 A against I_nf 18.08 A and fails; under a 25 A one,
    // I_nf is 28.25 A and the test passes.
    if (Hogst(r.Matare.I_nf, r.Rad.I_f)) {
        r.Grad = Selektivitetsgrad::Ej_Selektivt;
        return r;
    }
    if (!r.Matare.I_m_min || !(*r.Matare.I_m_min > 0)) return r;
    r.Upp_Till = helaAmpereNedat(*r.Matare.I_m_min);
    const bool underMomentan = ik3Borjan && !Minst(*ik3Borjan, *r.Matare.I_m_min);
    r.Grad = underMomentan ? Selektivitetsgrad::Selektivt : Selektivitetsgrad::Selektivt_Upp_Till;
    return r;
}

std::string Selektivitetstext(const Selektivitetsresultat& r)
{
    switch (r.Grad) {
    case Selektivitetsgrad::Selektivt: return "Selektivt";
    case Selektivitetsgrad::Ej_Selektivt: return "Ej selektivt";
    case Selektivitetsgrad::Selektivt_Upp_Till: return "Selektivt upp till " + Hela(r.Upp_Till) + " A";
    case Selektivitetsgrad::Ej_Bedomd: break;
    }
    return {};
}

}  // namespace dim
