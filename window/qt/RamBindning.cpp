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
    }
    visaGemensamt();
}

}  // namespace dim
