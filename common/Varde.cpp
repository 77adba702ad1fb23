#include "common/Varde.h"

#include "common/LasTal.h"

namespace dim {

double Varde::textensTal() const { return Las_Tal(text()); }

const std::string& Varde::text() const
{
    static const std::string tom;
    return text_ ? *text_ : tom;
}

bool Varde::sammaSlagOchVarde(const Varde& o) const
{
    if (slag_ != o.slag_) return false;
    if (slag_ == Slag::Text) return text() == o.text();
    // The kinds are alike, and each was widened exactly, so the 64-bit values compare as
    // the stored ones would.
    return slag_ == Slag::Tom || tal_ == o.tal_;
}

}  // namespace dim
