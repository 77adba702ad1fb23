/*
 * Copies one step's factor fields from the calculation state into the kept set after its first
 * run, and back again on later passes. Both switches must name the same fields for a step: one
 * that is saved but not restored would leave a later pass with whatever the state last held.
 */
#include "dimensioning/Faktorminne.h"

namespace dim {

void Faktorminne::spara(Steg steg, const Berakningstillstand& t)
{
    Sparat& s = sparat_;
    switch (steg) {
    case Steg::Luft:
        s.AFakt_Luft = t.AFakt_Luft;
        s.AFakt_Vagg = t.AFakt_Vagg;
        s.AFakt_Tak = t.AFakt_Tak;
        break;
    case Steg::Ranna: s.Fakt_Ranna = t.Fakt_Ranna; break;
    case Steg::Stege: s.Fakt_Stege = t.Fakt_Stege; break;
    case Steg::Temperatur:
        s.TFakt_Luft = t.TFakt_Luft;
        s.TFakt_Mark = t.TFakt_Mark;
        // Three steps write VFakt_Mark, so each keeps its own copy. With a shared one, the Mark
        // step of a later pass would get back the value Markror saved last.
        s.VFakt_Mark_Temperatur = t.VFakt_Mark;
        s.VFakt_Direkt = t.VFakt_Direkt;
        s.VFakt_Ror = t.VFakt_Ror;
        s.DFakt_Mark = t.DFakt_Mark;
        break;
    case Steg::Mark:
        s.VFakt_Mark_Mark = t.VFakt_Mark;
        s.AFakt_Mark = t.AFakt_Mark;
        break;
    case Steg::Markror:
        s.VFakt_Mark_Markror = t.VFakt_Mark;
        s.AFakt_Markror = t.AFakt_Markror;
        break;
    }
}

void Faktorminne::aterstall(Steg steg, Berakningstillstand& t) const
{
    const Sparat& s = sparat_;
    switch (steg) {
    case Steg::Luft:
        t.AFakt_Luft = s.AFakt_Luft;
        t.AFakt_Vagg = s.AFakt_Vagg;
        t.AFakt_Tak = s.AFakt_Tak;
        break;
    case Steg::Ranna: t.Fakt_Ranna = s.Fakt_Ranna; break;
    case Steg::Stege: t.Fakt_Stege = s.Fakt_Stege; break;
    case Steg::Temperatur:
        t.TFakt_Luft = s.TFakt_Luft;
        t.TFakt_Mark = s.TFakt_Mark;
        t.VFakt_Mark = s.VFakt_Mark_Temperatur;
        t.VFakt_Direkt = s.VFakt_Direkt;
        t.VFakt_Ror = s.VFakt_Ror;
        t.DFakt_Mark = s.DFakt_Mark;
        break;
    case Steg::Mark:
        t.VFakt_Mark = s.VFakt_Mark_Mark;
        t.AFakt_Mark = s.AFakt_Mark;
        break;
    case Steg::Markror:
        // Put back just before the D1 candidate reads it, replacing what an earlier step restored.
        t.VFakt_Mark = s.VFakt_Mark_Markror;
        t.AFakt_Markror = s.AFakt_Markror;
        break;
    }
}

}  // namespace dim
