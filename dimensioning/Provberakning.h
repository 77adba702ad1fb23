#pragma once
// A calculation that must first change the inputs writes nothing: it runs on copies of the
// calculation state and the results, which replace them only when it asks for no changes.

#include "records/Berakningstillstand.h"
#include "dimensioning/Resultat.h"

#include <utility>

namespace dim {

template <class Berakning>
Indataandringar Provberakna(Berakningstillstand& t, Resultat& r, Berakning berakning)
{
    Berakningstillstand tt = t;
    Resultat rr = r;
    Indataandringar a = berakning(tt, rr);
    if (a.empty()) {
        t = std::move(tt);
        r = std::move(rr);
    }
    return a;
}

}  // namespace dim
