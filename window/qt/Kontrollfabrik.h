#pragma once
// One widget for one control of the window model, named after the control and bound to it.
// Each is created in its parent at once: a widget hidden while it has none would show again
// when a layout gave it one.

#include "window/Grupp.h"
#include "window/Kontroll.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QTabBar;

namespace dim {

QLabel* skapaEtikett(Etikett& etikett, QWidget* forelder);
QGroupBox* skapaRam(Ram& ram, QWidget* forelder);
QFrame* skapaKantlosRam(Ram& ram, QWidget* forelder);
QPushButton* skapaKnapp(Knapp& knapp, QWidget* forelder);
QCheckBox* skapaKryssruta(Kryssruta& ruta, QWidget* forelder);
QComboBox* skapaKombinationsruta(Kombinationsruta& ruta, QWidget* forelder);
QLineEdit* skapaTextruta(Textruta& ruta, QWidget* forelder);
QTabBar* skapaFlikrad(Flikkontroll& flikar, QWidget* forelder);
// One option button for each member, as button(index) of the group that is returned.
QButtonGroup* skapaAlternativgrupp(Grupp<Alternativknapp>& grupp, QWidget* forelder);

}  // namespace dim
