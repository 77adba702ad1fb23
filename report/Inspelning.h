#pragma once
// A surface that keeps what is drawn on it as a list of operations: tests read it back,
// and the review window replays it whenever it must paint. Clearing it forgets what was
// drawn before, as clearing a real surface does.

#include "report/Rityta.h"

#include <ostream>
#include <string>
#include <vector>

namespace dim {

struct Ritoperation {
    enum class Slag { Rensa, Linje, Rektangel, Position, Text };
    Slag slag = Slag::Rensa;
    // Line: its two ends; rectangle: two opposite corners; position: the new position;
    // text: the position it was printed at.
    Punkt a;
    Punkt b;
    std::string text;

    friend bool operator==(const Ritoperation&, const Ritoperation&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Ritoperation& op);
};

class Inspelning : public Rityta {
public:
    // radhojd: the line height of the font the replay will draw with, in twips.
    explicit Inspelning(int radhojd = 240) : radhojd_(radhojd) {}

    void Rensa() override;
    void Linje(Punkt fran, Punkt till) override;
    void Rektangel(Punkt horn, Punkt motsatt) override;
    void Satt_Position(Punkt p) override;
    Punkt Position() const override { return position_; }
    void Skriv_Rad(const std::string& text) override;

    int radhojd() const { return radhojd_; }
    void setRadhojd(int radhojd) { radhojd_ = radhojd; }

    // Everything since the last clear (that clear first, if there was one).
    const std::vector<Ritoperation>& operationer() const { return operationer_; }
    // The printed texts in order.
    std::vector<std::string> rader() const;
    // Draws the same operations, in the same order, on another surface.
    void spelaUpp(Rityta& yta) const;

private:
    int radhojd_;
    Punkt position_;
    std::vector<Ritoperation> operationer_;
};

}  // namespace dim
