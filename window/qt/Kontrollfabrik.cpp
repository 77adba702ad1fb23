/*
 * Builds each Qt widget together with the binding that ties it to its control. Most functions pass
 * a widget class and a binding class to one template and return the widget as its Qt base type;
 * option buttons instead get a binding each around one shared button group. Bindings are not
 * returned: a caller that needs one looks it up among the widget's children, as the main window
 * does with findChild.
 */
#include "window/qt/Kontrollfabrik.h"

#include "window/qt/AlternativBindning.h"
#include "window/qt/EtikettBindning.h"
#include "window/qt/FlikBindning.h"
#include "window/qt/KnappBindning.h"
#include "window/qt/KombinationsrutaBindning.h"
#include "window/qt/KryssrutaBindning.h"
#include "window/qt/RamBindning.h"
#include "window/qt/Ramruta.h"
#include "window/qt/Textetikett.h"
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
namespace {

// The widget in its parent, then the binding that names it and keeps it in step.
template <class Widget, class Bindning, class Kontroll>
Widget* skapaBunden(Kontroll& kontroll, QWidget* forelder)
{
    auto* widget = new Widget(forelder);
    // The pointer is dropped on purpose: the binding lives as a child of the widget and goes with
    // it.
    new Bindning(kontroll, widget);
    return widget;
}

}  // namespace

QLabel* skapaEtikett(Etikett& etikett, QWidget* forelder)
{
    return skapaBunden<Textetikett, EtikettBindning>(etikett, forelder);
}

QGroupBox* skapaRam(Ram& ram, QWidget* forelder) { return skapaBunden<Ramruta, RamBindning>(ram, forelder); }

// Same binding as skapaRam, but on a plain QFrame, which has no title to show a caption in.
QFrame* skapaKantlosRam(Ram& ram, QWidget* forelder)
{
    QFrame* frame = skapaBunden<QFrame, RamBindning>(ram, forelder);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

QPushButton* skapaKnapp(Knapp& knapp, QWidget* forelder)
{
    return skapaBunden<QPushButton, KnappBindning>(knapp, forelder);
}

QCheckBox* skapaKryssruta(Kryssruta& ruta, QWidget* forelder)
{
    return skapaBunden<QCheckBox, KryssrutaBindning>(ruta, forelder);
}

QComboBox* skapaKombinationsruta(Kombinationsruta& ruta, QWidget* forelder)
{
    return skapaBunden<QComboBox, KombinationsrutaBindning>(ruta, forelder);
}

QLineEdit* skapaTextruta(Textruta& ruta, QWidget* forelder)
{
    return skapaBunden<QLineEdit, TextrutaBindning>(ruta, forelder);
}

QTabBar* skapaFlikrad(Flikkontroll& flikar, QWidget* forelder)
{
    return skapaBunden<QTabBar, FlikBindning>(flikar, forelder);
}

QButtonGroup* skapaAlternativgrupp(Grupp<Alternativknapp>& grupp, QWidget* forelder)
{
    // A QButtonGroup is no widget and cannot hold the buttons, so forelder is the parent of both
    // the group and each radio button.
    auto* knappar = new QButtonGroup(forelder);
    const std::vector<Alternativknapp*> alla = grupp.alla();
    // front() needs at least one member; an empty group gives back a button group with no name and
    // no buttons.
    if (!alla.empty()) knappar->setObjectName(qtext(alla.front()->namn()));
    for (Alternativknapp* knapp : alla) new AlternativBindning(*knapp, new QRadioButton(forelder), knappar);
    return knappar;
}

}  // namespace dim
