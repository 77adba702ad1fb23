#include "window/qt/Programstart.h"

#include <QDesktopServices>
#include <QProcess>

namespace dim {

bool Systemstartare::starta(const QString& program, const QStringList& argument)
{
    // The argument list form looks the program up in PATH and executes it directly, so
    // blanks, quotes or semicolons in an argument stay part of that argument.
    return QProcess::startDetached(program, argument);
}

bool Systemstartare::oppna(const QUrl& adress) { return QDesktopServices::openUrl(adress); }

}  // namespace dim
