#include "window/qt/QtOversattning.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dim {

bool laddaQtsOversattning(QCoreApplication& app, const QLocale& sprak)
{
    if (sprak.language() != QLocale::Swedish) return false;
    const QString katalog = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool hittad = false;
    // Installed later is asked first: the widgets' own catalogue before the older whole one.
    for (const char* namn : {"qt", "qtbase"}) {
        auto* oversattning = new QTranslator(&app);
        if (oversattning->load(sprak, QString::fromLatin1(namn), QStringLiteral("_"), katalog)) {
            app.installTranslator(oversattning);
            hittad = true;
        } else {
            delete oversattning;
        }
    }
    // The program's own catalogue last, so that it is asked first: the dialogs' texts that
    // Qt's catalogue leaves in English.
    auto* egen = new QTranslator(&app);
    if (egen->load(QStringLiteral(":/oversattning/dimensionering_sv.qm"))) {
        app.installTranslator(egen);
        hittad = true;
    } else {
        delete egen;
    }
    return hittad;
}

}  // namespace dim
