#include "window/qt/RamBindning.h"

#include <QGroupBox>

namespace dim {

RamBindning::RamBindning(Ram& kontroll, QWidget* ram) : Bindning(kontroll, ram), kontroll_(kontroll), ram_(ram)
{
    folj();
}

void RamBindning::visa()
{
    if (auto* box = qobject_cast<QGroupBox*>(ram_)) {
        const QString titel = qtext(kontroll_.caption());
        if (box->title() != titel) box->setTitle(titel);
        // A screen reader hears the frame by its title, and the nested frames by their own.
        if (!titel.isEmpty() && box->accessibleName() != titel) box->setAccessibleName(titel);
    }
    visaGemensamt();
}

}  // namespace dim
