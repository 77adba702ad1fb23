#include "common/Varde.h"

#include "common/LasTal.h"

namespace dim {

double Varde::tal() const
{
    switch (slag()) {
    case Slag::Tom: return 0.0;
    case Slag::Heltal16: return std::get<std::int16_t>(v_);
    case Slag::Flyt32: return std::get<float>(v_);
    case Slag::Flyt64: return std::get<double>(v_);
    case Slag::Text: return Las_Tal(std::get<std::string>(v_));
    }
    return 0.0;
}

const std::string& Varde::text() const
{
    static const std::string tom;
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return tom;
}

}  // namespace dim
