#include "window/qt/Fonstertjanster.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace dim {

QString Hjalpfil::sokvag()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(Filnamn));
}

void Hjalpfil::Oppna_Hjalp()
{
    const QString fil = sokvag();
    // The system's viewer for the file type shows it; its success is not the window's concern.
    if (QFileInfo::exists(fil)) QDesktopServices::openUrl(QUrl::fromLocalFile(fil));
}

void Programslut::Avsluta()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

}  // namespace dim
