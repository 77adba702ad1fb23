#include "conditions/qt/Villkorshallare.h"

namespace dim {

Villkorshallare::Villkorshallare(NyOverlast& f, QWidget* agare) : f_(f), agare_(agare) {}

Villkorshallare::~Villkorshallare()
{
    if (!agare_) delete fonster_.data();
}

Villkorsfonster* Villkorshallare::fonster()
{
    if (!fonster_) fonster_ = new Villkorsfonster(f_, agare_);
    return fonster_;
}

void Villkorshallare::Visa_Villkor() { fonster()->visa(); }

// A hidden window is brought up to date when it is shown again.
void Villkorshallare::Fallet_Andrat()
{
    if (fonster_ && fonster_->isVisible()) fonster_->uppdatera();
}

}  // namespace dim
