/*
 * Stores each drawing call as one operation and keeps a text position of its own, so that a caller
 * who asks for Position() while recording gets an answer as from a real surface. spelaUpp sends
 * the list to another surface in the order it was recorded.
 */
#include "report/Inspelning.h"

namespace dim {

std::ostream& operator<<(std::ostream& os, const Ritoperation& op)
{
    using S = Ritoperation::Slag;
    switch (op.slag) {
    case S::Rensa: return os << "Rensa";
    case S::Linje: return os << "Linje " << op.a << '-' << op.b;
    case S::Rektangel: return os << "Rektangel " << op.a << '-' << op.b;
    case S::Position: return os << "Position " << op.a;
    case S::Text: return os << "Text " << op.a << " \"" << op.text << '"';
    }
    return os;
}

void Inspelning::Rensa()
{
    // The clear is stored as the first operation, so a replay also clears its target before
    // drawing.
    operationer_.clear();
    operationer_.push_back({Ritoperation::Slag::Rensa, {}, {}, {}});
    position_ = {};
}

void Inspelning::Linje(Punkt fran, Punkt till) { operationer_.push_back({Ritoperation::Slag::Linje, fran, till, {}}); }

void Inspelning::Rektangel(Punkt horn, Punkt motsatt)
{
    operationer_.push_back({Ritoperation::Slag::Rektangel, horn, motsatt, {}});
}

void Inspelning::Satt_Position(Punkt p)
{
    operationer_.push_back({Ritoperation::Slag::Position, p, {}, {}});
    position_ = p;
}

void Inspelning::Skriv_Rad(const std::string& text)
{
    // The text is stored with the position before the move. With a line height of 240, a text at
    // (500, 700) leaves the position at (0, 940).
    operationer_.push_back({Ritoperation::Slag::Text, position_, {}, text});
    position_ = {0, position_.y + radhojd_};
}

std::vector<std::string> Inspelning::rader() const
{
    std::vector<std::string> ut;
    for (const Ritoperation& op : operationer_)
        if (op.slag == Ritoperation::Slag::Text) ut.push_back(op.text);
    return ut;
}

void Inspelning::spelaUpp(Rityta& yta) const
{
    using S = Ritoperation::Slag;
    for (const Ritoperation& op : operationer_) {
        switch (op.slag) {
        case S::Rensa: yta.Rensa(); break;
        case S::Linje: yta.Linje(op.a, op.b); break;
        case S::Rektangel: yta.Rektangel(op.a, op.b); break;
        case S::Position: yta.Satt_Position(op.a); break;
        // The stored position is not sent along: the target prints where its own position stands,
        // so text following text is spaced by the target's line height.
        case S::Text: yta.Skriv_Rad(op.text); break;
        }
    }
}

}  // namespace dim
