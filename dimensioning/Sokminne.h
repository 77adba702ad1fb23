#pragma once
// What the first pass of the area search keeps for the passes that follow over the same
// inputs in other areas. Only the area changes between them, and neither the factors nor the
// choice of installation rows depends on it.
//
// Between the passes nothing but the search writes the state, and every pass writes the same
// factor values into the same fields, so a later pass finds them as the first pass left
// them and need not run the factor procedures. VFakt_Mark alone takes several values within
// a pass (1, then the factor of each ground method in turn), so a later pass writes it again
// at each step that sets it.

#include "records/Berakningstillstand.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace dim {

class Sokminne {
public:
    enum class Steg { Luft, Ranna, Stege, Temperatur, Mark, Markror };

    // A memory that keeps nothing computes every time: one pass alone.
    explicit Sokminne(bool behall) : behall_(behall) {}

    // Runs the factor procedure of the step, or, in a later pass, leaves its fields as the
    // first pass left them and sets VFakt_Mark as that step set it.
    template <class Procedur>
    void faktorer(Steg steg, Berakningstillstand& t, Procedur&& procedur)
    {
        Faktorsteg& s = steg_[static_cast<std::size_t>(steg)];
        if (s.finns) {
            if (SatterVFaktMark(steg)) t.VFakt_Mark = s.VFakt_Mark;
            return;
        }
        procedur();
        if (!behall_) return;
        s.VFakt_Mark = t.VFakt_Mark;
        s.finns = true;
    }

    // The rows of installations in air that the first pass evaluated, by their place in the
    // search's table; empty until kept.
    bool harRader() const { return rader_finns_; }
    const std::uint8_t* raderBorjan() const { return rader_.data(); }
    const std::uint8_t* raderSlut() const { return rader_.data() + antal_rader_; }
    void behallRader(const std::uint8_t* borjan, const std::uint8_t* slut);

private:
    static constexpr bool SatterVFaktMark(Steg s)
    {
        return s == Steg::Temperatur || s == Steg::Mark || s == Steg::Markror;
    }

    struct Faktorsteg {
        bool finns = false;
        Varde VFakt_Mark;
    };

    bool behall_;
    std::array<Faktorsteg, 6> steg_{};
    std::array<std::uint8_t, 32> rader_{};
    std::size_t antal_rader_ = 0;
    bool rader_finns_ = false;
};

}  // namespace dim
