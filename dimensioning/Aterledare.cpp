#include "dimensioning/Aterledare.h"

#include "records/Listindex.h"

#include <cstdint>
#include <initializer_list>

namespace dim {
namespace {

struct Grans {
    double under;
    std::int16_t area;
};

// The first bound that the area lies strictly below gives the value; above all of them the
// last value holds.
std::int16_t ur(std::initializer_list<Grans> lista, std::int16_t resten, double area)
{
    for (const Grans& g : lista)
        if (area < g.under) return g.area;
    return resten;
}

std::int16_t alCu(double a)
{
    return ur({{36, 10}, {51, 15}, {71, 21}, {96, 29}, {151, 41}, {186, 57}, {241, 72}, {301, 88}}, 111, a);
}

// A full-screen cable's own list ends at 240 mm²; larger ones take the ordinary Al/Cu value.
std::int16_t alCuFullskarm(double a) { return a < 241 ? ur({{51, 29}, {96, 57}, {151, 88}}, 146, a) : alCu(a); }

std::int16_t koppar(double a)
{
    return ur({{36, 16}, {51, 25}, {71, 35}, {96, 50}, {151, 70}, {186, 95}, {241, 120}, {301, 150}}, 185, a);
}

}  // namespace

Varde Area_Aterledare(int ledning, int material, int isol, bool fullskarm, const Varde& kabelarea)
{
    const double area = kabelarea.tal();
    if (area < 16 || ledning >= Ledningstyp::Enledare_Triangel || material == Ledarmaterial::Al_Al) return kabelarea;
    if (fullskarm && isol == Isoleringstyp::PEX_EPR && material == Ledarmaterial::Al_Cu) return alCuFullskarm(area);
    if (material == Ledarmaterial::Al_Cu) return alCu(area);
    return koppar(area);
}

}  // namespace dim
