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

const char* Hjalpfil::Sidfil(Hjalpsida sida) { return Hjalpstalle_For(sida).fil; }

// As help/Vektaron.hhp numbers the pages.
int Hjalpfil::Kontextnummer(Hjalpsida sida) { return Hjalpstalle_For(sida).kontextnummer; }

void Hjalpfil::Oppna_Hjalp() { Oppna_Hjalpsida(Hjalpsida::Start); }

void Hjalpfil::Oppna_Hjalpsida(Hjalpsida sida)
{
    if (visare_ > 0 && startare_.kor(visare_)) {
        // The viewer already on the screen shows the help; a second would only stand over it.
        // Nor can it be told an anchor: a section on the page it shows is that page.
        if (Kontextnummer(sida) == Kontextnummer(visad_) || sida == Hjalpsida::Start) {
            startare_.lyft(visare_);
            return;
        }
        // It cannot be told to turn to another page.
        startare_.avsluta(visare_);
    }
    visare_ = 0;
    // An absolute path cannot be taken for an option of the viewer.
    const QString fil = sokvag();
    QStringList argument;
    if (const int nummer = Kontextnummer(sida)) {
#ifdef Q_OS_WIN
        argument << QStringLiteral("-mapid") << QString::number(nummer);
#else
        argument << QStringLiteral("-c") << QString::number(nummer);
#endif
    }
    argument << QDir::toNativeSeparators(fil);
    if (QFileInfo::exists(fil) && startare_.starta(QString::fromLatin1(Visare), argument, &visare_)) {
        visad_ = sida;
        return;
    }
    const QString sida_ = QDir(katalog_).absoluteFilePath(QStringLiteral("hjalp/") + QString::fromLatin1(Sidfil(sida)));
    const bool finns = QFileInfo::exists(sida_);
    QUrl webbsida = QUrl::fromLocalFile(finns ? sida_ : startsida());
    // A browser goes to the field's section.
    if (finns && *Hjalpstalle_For(sida).ankare) webbsida.setFragment(QString::fromLatin1(Hjalpstalle_For(sida).ankare));
    if (QFileInfo::exists(webbsida.toLocalFile()) && startare_.oppna(webbsida)) return;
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
