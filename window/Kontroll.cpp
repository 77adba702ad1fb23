#include "window/Kontroll.h"

namespace dim {

Bevakning Kontroll::bevaka(std::function<void()> f)
{
    if (!bevakare_) bevakare_ = std::make_shared<Bevakarlista>();
    const std::uint64_t id = bevakare_->laggTill(std::move(f));
    return Bevakning(bevakare_, id);
}

std::string Kontroll::objektnamn() const
{
    return index_ < 0 ? namn_ : namn_ + "_" + std::to_string(index_);
}

void Alternativknapp::valj()
{
    for (Alternativknapp* annan : grupp_)
        if (annan != this) annan->avmarkera();
    if (andraVarde(vald_, true)) kor(Click);
}

void Kombinationsruta::setValtIndex(int i)
{
    // An index that names no item changes nothing: once an item is selected, no calculation
    // can meet a selection of -1.
    if (i < 0 || i >= static_cast<int>(poster_.size())) return;
    if (andraVarde(valt_, i)) kor(Click);
}

std::string Kombinationsruta::text() const
{
    return valt_ >= 0 ? poster_[static_cast<std::size_t>(valt_)] : caption();
}

std::string Kombinationsruta::post(int i) const
{
    return i >= 0 && i < static_cast<int>(poster_.size()) ? poster_[static_cast<std::size_t>(i)] : std::string();
}

}  // namespace dim
