#pragma once
// Qt's own texts (the context menus of the text boxes, the print and file dialogs) in
// Swedish, like the rest of the program, when the user's language is Swedish.

class QCoreApplication;

namespace dim {

// Installs Qt's Swedish translations into the application, which owns them. Returns whether
// any was found.
bool laddaQtsOversattning(QCoreApplication& app);

}  // namespace dim
