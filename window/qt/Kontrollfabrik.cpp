#include "window/qt/Kontrollfabrik.h"

#include "window/qt/AlternativBindning.h"
#include "window/qt/EtikettBindning.h"
#include "window/qt/FlikBindning.h"
#include "window/qt/KnappBindning.h"
#include "window/qt/KombinationsrutaBindning.h"
#include "window/qt/KryssrutaBindning.h"
#include "window/qt/RamBindning.h"
#include "window/qt/TextrutaBindning.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace dim {

QLabel* skapaEtikett(Etikett& etikett, QWidget* forelder)
{
    auto* label = new QLabel(forelder);
    new EtikettBindning(etikett, label);
    return label;
}

QGroupBox* skapaRam(Ram& ram, QWidget* forelder)
{
    auto* box = new QGroupBox(forelder);
    new RamBindning(ram, box);
    return box;
}

QFrame* skapaKantlosRam(Ram& ram, QWidget* forelder)
{
    auto* frame = new QFrame(forelder);
    frame->setFrameShape(QFrame::NoFrame);
    new RamBindning(ram, frame);
    return frame;
}

QPushButton* skapaKnapp(Knapp& knapp, QWidget* forelder)
{
    auto* button = new QPushButton(forelder);
    new KnappBindning(knapp, button);
    return button;
}

QCheckBox* skapaKryssruta(Kryssruta& ruta, QWidget* forelder)
{
    auto* box = new QCheckBox(forelder);
    new KryssrutaBindning(ruta, box);
    return box;
}

QComboBox* skapaKombinationsruta(Kombinationsruta& ruta, QWidget* forelder)
{
    auto* box = new QComboBox(forelder);
    new KombinationsrutaBindning(ruta, box);
    return box;
}

QLineEdit* skapaTextruta(Textruta& ruta, QWidget* forelder)
{
    auto* edit = new QLineEdit(forelder);
    new TextrutaBindning(ruta, edit);
    return edit;
}

QTabBar* skapaFlikrad(Flikkontroll& flikar, QWidget* forelder)
{
    auto* rad = new QTabBar(forelder);
    new FlikBindning(flikar, rad);
    return rad;
}

QButtonGroup* skapaAlternativgrupp(Grupp<Alternativknapp>& grupp, QWidget* forelder)
{
    auto* knappar = new QButtonGroup(forelder);
    if (Alternativknapp* forsta = grupp.alla().empty() ? nullptr : grupp.alla().front())
        knappar->setObjectName(qtext(forsta->namn()));
    for (Alternativknapp* knapp : grupp.alla()) new AlternativBindning(*knapp, new QRadioButton(forelder), knappar);
    return knappar;
}

}  // namespace dim
