#include "window/qt/Programstart.h"

#include "window/qt/Fonsterlyft.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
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
    qint64 startad = 0;
    if (!QProcess::startDetached(program, argument, QString(), &startad)) return false;
    startade_[startad] = QFileInfo(program).fileName();
    if (pid) *pid = startad;
    return true;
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

void Systemstartare::lyft(qint64 pid) { Lyft_Fonster(pid); }

void Systemstartare::avsluta(qint64 pid)
{
#ifdef Q_OS_UNIX
    const auto startad = startade_.find(pid);
    if (startad == startade_.end() || !kor(pid)) return;
    // A process id is given again once its program has ended: the one that holds it now must
    // be the program started (the kernel keeps the first 15 bytes of its name).
    QFile namn(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!namn.open(QIODevice::ReadOnly) || namn.readAll().trimmed() != startad->second.left(15).toLocal8Bit()) return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    startade_.erase(startad);
#else
    Q_UNUSED(pid);
#endif
}

bool Systemstartare::oppna(const QUrl& adress) { return QDesktopServices::openUrl(adress); }

}  // namespace dim
