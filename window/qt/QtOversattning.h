#pragma once
// Qt's own texts (the context menus of the text boxes, the print and file dialogs) in
// Swedish, like the rest of the program, when the user's language is Swedish.

#include <QLocale>

class QCoreApplication;

namespace dim {

// Installs Qt's Swedish translations into the application, which owns them, with the
// program's own for the texts of the print and file dialogs that Qt's leave in English, as
// one catalogue built into the program. Returns whether it was found.
bool laddaQtsOversattning(QCoreApplication& app, const QLocale& sprak = QLocale::system());

}  // namespace dim
