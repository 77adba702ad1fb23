#include "report/qt/Granskningsfonster.h"

#include "report/qt/Utskrift.h"

namespace dim {

Granskningsfonster::Granskningsfonster(NyOverlast& f, QWidget* agare) : f_(f), agare_(agare) {}

Granskningsfonster::~Granskningsfonster()
{
    if (!agare_) delete fonster_.data();
}

Utskrift* Granskningsfonster::fonster()
{
    if (!fonster_) fonster_ = new Utskrift(f_, agare_);
    return fonster_;
}

void Granskningsfonster::Granska() { fonster()->Granska(); }

// The print dialog belongs to the review window, which need not be shown for it.
void Granskningsfonster::Skriv_Ut() { fonster()->Skriv_Ut(); }

}  // namespace dim
