#include "window/qt/Fonstertjanster.h"

#include <QApplication>
#include <QWidget>
#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace dim {
namespace {

void visaMeddelande(const QString& text)
{
    auto* ruta = new QMessageBox(QMessageBox::Information, QString::fromUtf8("Hjälp"), text, QMessageBox::Close,
                                 QApplication::activeWindow());
    ruta->setObjectName(QStringLiteral("HjalpSaknas"));
    ruta->setAttribute(Qt::WA_DeleteOnClose);
    ruta->button(QMessageBox::Close)->setText(QString::fromUtf8("&Stäng"));
    ruta->open();
}

}  // namespace

Hjalpfil::Hjalpfil(Programstartare& startare) : Hjalpfil(startare, QCoreApplication::applicationDirPath()) {}

Hjalpfil::Hjalpfil(Programstartare& startare, QString programkatalog)
    : startare_(startare), katalog_(std::move(programkatalog))
{
}

QString Hjalpfil::sokvag() const { return QDir(katalog_).absoluteFilePath(QString::fromLatin1(Filnamn)); }

QString Hjalpfil::startsida() const { return QDir(katalog_).absoluteFilePath(QString::fromLatin1(Startsida)); }

void Hjalpfil::Oppna_Hjalp()
{
    // The viewer already on the screen shows the help; a second would only stand over it.
    if (visare_ > 0 && startare_.kor(visare_)) return;
    visare_ = 0;
    // An absolute path cannot be taken for an option of the viewer.
    const QString fil = sokvag();
    if (QFileInfo::exists(fil) &&
        startare_.starta(QString::fromLatin1(Visare), {QDir::toNativeSeparators(fil)}, &visare_))
        return;
    const QString sida = startsida();
    if (QFileInfo::exists(sida) && startare_.oppna(QUrl::fromLocalFile(sida))) return;
    if (meddela)
        meddela(meddelande());
    else
        visaMeddelande(meddelande());
}

QString Hjalpfil::meddelande() const
{
    return QString::fromUtf8("Hjälpen kunde inte visas: varken hjälpvisaren %1 eller en webbläsare gick att "
                             "starta.\n\nHjälpen finns i\n%2\noch som webbsidor i\n%3")
        .arg(QString::fromLatin1(Visare), QDir::toNativeSeparators(sokvag()), QDir::toNativeSeparators(startsida()));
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
