#include "report/qt/Utskriftshallare.h"

#include "report/qt/Utskrift.h"

namespace dim {

Utskriftshallare::Utskriftshallare(NyOverlast& f, QWidget* agare) : f_(f), agare_(agare) {}

Utskriftshallare::~Utskriftshallare()
{
    if (!agare_) delete fonster_.data();
}

Utskrift* Utskriftshallare::fonster()
{
    if (!fonster_) fonster_ = new Utskrift(f_, agare_);
    return fonster_;
}

void Utskriftshallare::Granska() { fonster()->Granska(); }

// A review that was never opened has nothing to follow.
void Utskriftshallare::Berakning_Klar()
{
    if (fonster_) fonster_->ritaOm();
}

// The print dialog belongs to the review window, which need not be shown for it.
void Utskriftshallare::Skriv_Ut() { fonster()->Skriv_Ut(); }

}  // namespace dim
