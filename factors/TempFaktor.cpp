#include "factors/TempFaktor.h"

#include "records/Listindex.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace dim {
namespace {

using T = Berakningstillstand;

// A list with nothing selected (-1) or an index past its table has no factor: it stays 1.
bool Inom(int index, std::size_t antal) { return index >= 0 && static_cast<std::size_t>(index) < antal; }

// The air table's columns follow the insulation list; uninsulated conductors take the
// Mineral 105°C column.
int LuftKolumn(int isol) { return isol == Isoleringstyp::Oisolerad ? Isoleringstyp::Mineral_105 : isol; }

bool I_Listan(int isol) { return isol >= Isoleringstyp::PVC && isol <= Isoleringstyp::Oisolerad; }

// The ground tables hold the columns PVC and PEX/EPR, in the order of the list.
bool Har_Markkolumn(int isol) { return isol == Isoleringstyp::PVC || isol == Isoleringstyp::PEX_EPR; }

void MarkFaktorer(T& t, const Indata& in, int isol)
{
    if (Inom(in.MarkTemp, std::size(T::TTabell_Mark))) t.TFakt_Mark = T::TTabell_Mark[in.MarkTemp][isol];
    if (Inom(in.Resistiv, std::size(T::VTabell_Mark))) {
        t.VFakt_Ror = T::VTabell_Mark[in.Resistiv][0];
        t.VFakt_Direkt = T::VTabell_Mark[in.Resistiv][1];
    }
    if (Inom(in.ForlDjup, std::size(T::DTabell_Mark))) t.DFakt_Mark = T::DTabell_Mark[in.ForlDjup];
}

}  // namespace

void Temp_Faktor(Berakningstillstand& t, const Indata& in)
{
    const Varde ej_beraknad(std::int16_t{1});
    t.TFakt_Luft = t.TFakt_Mark = t.VFakt_Mark = t.VFakt_Direkt = t.VFakt_Ror = t.DFakt_Mark = ej_beraknad;

    const int isol = t.Isoleringstyp;
    const int kolumn = LuftKolumn(isol);
    if (I_Listan(isol) && Inom(in.LuftTemp, std::size(T::TTabell_Luft)))
        t.TFakt_Luft = T::TTabell_Luft[in.LuftTemp][kolumn];

    // Other insulations keep 1 in ground.
    const bool mark_vald = in.Mark1 + in.Mark2 > 0;
    if (mark_vald && Har_Markkolumn(isol)) MarkFaktorer(t, in, isol);
}

}  // namespace dim
