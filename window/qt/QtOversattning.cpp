#include "window/qt/QtOversattning.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace dim {

bool laddaQtsOversattning(QCoreApplication& app, const QLocale& sprak)
{
    if (sprak.language() != QLocale::Swedish) return false;
    // Qt's catalogue and the program's, made into one when the program was built.
    auto* oversattning = new QTranslator(&app);
    if (!oversattning->load(QStringLiteral(":/oversattning/dimensionering_sv.qm"))) {
        delete oversattning;
        return false;
    }
    app.installTranslator(oversattning);
    return true;
}

}  // namespace dim
