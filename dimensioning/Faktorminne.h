#pragma once
// What the factor procedures wrote in the first pass of the search, kept for the passes
// that follow over the same inputs in other areas, as the area search runs them. Nothing
// the factor procedures compute depends on the area, so a later pass writes the kept values
// into the same fields, in the same order, instead of computing them again.

#include "records/Berakningstillstand.h"

#include <array>
#include <cstddef>

namespace dim {

class Faktorminne {
public:
    enum class Steg { Luft, Ranna, Stege, Temperatur, Mark, Markror };

    // A memory that keeps nothing computes every time: one pass alone.
    explicit Faktorminne(bool behall) : behall_(behall) {}

    // Runs the factor procedure of the step, which writes that step's fields of t, or
    // writes what it wrote the first time.
    template <class Procedur>
    void kor(Steg steg, Berakningstillstand& t, Procedur&& procedur)
    {
        bool& finns = finns_[static_cast<std::size_t>(steg)];
        if (finns) return aterstall(steg, t);
        procedur();
        if (!behall_) return;
        spara(steg, t);
        finns = true;
    }

private:
    // The values of the fields that the factor procedures write, one set per step.
    struct Sparat {
        Varde AFakt_Luft, AFakt_Vagg, AFakt_Tak;
        Varde Fakt_Ranna, Fakt_Stege;
        Varde TFakt_Luft, TFakt_Mark, VFakt_Mark_Temperatur, VFakt_Direkt, VFakt_Ror, DFakt_Mark;
        Varde VFakt_Mark_Mark, AFakt_Mark;
        Varde VFakt_Mark_Markror;
        float AFakt_Markror = 0;
    };
    void spara(Steg steg, const Berakningstillstand& t);
    void aterstall(Steg steg, Berakningstillstand& t) const;

    bool behall_;
    std::array<bool, 6> finns_{};
    Sparat sparat_;
};

}  // namespace dim
