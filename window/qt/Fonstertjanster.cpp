#include "window/qt/Fonstertjanster.h"

#include <QApplication>
#include <QWidget>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace dim {

Hjalpfil::Hjalpfil(Programstartare& startare) : Hjalpfil(startare, QCoreApplication::applicationDirPath()) {}

Hjalpfil::Hjalpfil(Programstartare& startare, QString programkatalog)
    : startare_(startare), katalog_(std::move(programkatalog))
{
}

QString Hjalpfil::sokvag() const { return QDir(katalog_).absoluteFilePath(QString::fromLatin1(Filnamn)); }

QString Hjalpfil::startsida() const { return QDir(katalog_).absoluteFilePath(QString::fromLatin1(Startsida)); }

void Hjalpfil::Oppna_Hjalp()
{
    // An absolute path cannot be taken for an option of the viewer.
    const QString fil = sokvag();
    if (QFileInfo::exists(fil) && startare_.starta(QString::fromLatin1(Visare), {QDir::toNativeSeparators(fil)}))
        return;
    const QString sida = startsida();
    if (QFileInfo::exists(sida)) startare_.oppna(QUrl::fromLocalFile(sida));
}

void Programslut::Avsluta()
{
    QApplication::closeAllWindows();
    // A window that stays open (its user kept unsaved work) keeps the program running.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->parentWidget()) return;
    QCoreApplication::quit();
}

}  // namespace dim
