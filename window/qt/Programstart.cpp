#include "window/qt/Programstart.h"

#include <QDesktopServices>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace dim {

bool Systemstartare::starta(const QString& program, const QStringList& argument, qint64* pid)
{
    // The argument list form looks the program up in PATH and executes it directly, so
    // blanks, quotes or semicolons in an argument stay part of that argument.
    return QProcess::startDetached(program, argument, QString(), pid);
}

bool Systemstartare::kor(qint64 pid) const
{
#ifdef Q_OS_UNIX
    // A detached program is no child of this one, so it leaves no zombie behind to answer.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
#else
    Q_UNUSED(pid);
    return false;
#endif
}

bool Systemstartare::oppna(const QUrl& adress) { return QDesktopServices::openUrl(adress); }

}  // namespace dim
