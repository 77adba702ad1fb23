#pragma once
// "Om programmet": the program's name and version, the standards it follows and what it
// does not check. It opens over the main window without blocking it.

class QMessageBox;
class QString;
class QWidget;

namespace dim {

// The box, shown; it deletes itself when closed.
QMessageBox* Visa_Om_Programmet(QWidget* fonster);

// Its text, in rich text.
QString Om_Programmet_Text();

}  // namespace dim
