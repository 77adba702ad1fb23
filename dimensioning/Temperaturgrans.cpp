/*
 * Combines the ticked boxes with the temperature factors in the state to build the explanation, or
 * an empty string; the Utfall overload feeds its own case, state and shown text through the same
 * test.
 */
#include "dimensioning/Temperaturgrans.h"

#include "records/Kabelfalt.h"

namespace dim {
namespace {

// Index 0 of a box group is no box.
template <std::size_t N>
bool kryssad(const std::array<int, N>& rutor)
{
    for (std::size_t i = 1; i < N; ++i)
        if (rutor[i] == 1) return true;
    return false;
}

}  // namespace

std::string Temperaturgrans(const Kabelfall& fall, const Berakningstillstand& t, const std::string& forlsatt)
{
    if (!forlsatt.empty()) return {};
    const bool iLuft = kryssad(fall.DirLuft) || kryssad(fall.RorLuft);
    const bool iMark = fall.Mark1 == 1 || fall.Mark2 == 1;
    // A zero factor counts only together with a ticked box on its side: with only Mark1 ticked, a
    // zero TFakt_Luft gives no text.
    const bool luftStopp = iLuft && t.TFakt_Luft.tal() == 0;
    const bool markStopp = iMark && t.TFakt_Mark.tal() == 0;
    if (!luftStopp && !markStopp) return {};
    const std::string var = luftStopp && markStopp ? "i luft och i mark" : luftStopp ? "i luft" : "i mark";
    return "Inget strömvärde: temperaturen " + var + " är högre än " +
           Vald_Post(kabelfaltposter::Isol, t.Isoleringstyp) + " tål";
}

std::string Temperaturgrans(const Utfall& u) { return Temperaturgrans(u.fall, u.T, u.visat.Forlsatt); }

}  // namespace dim
