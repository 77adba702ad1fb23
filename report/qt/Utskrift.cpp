#include "report/qt/Utskrift.h"

#include "report/Rapport.h"
#include "report/qt/Rapportyta.h"

#include <QAction>
#include <QMenuBar>

namespace dim {

Utskrift::Utskrift(QWidget* agare) : QMainWindow(agare, Qt::Window)
{
    setObjectName(QStringLiteral("Utskrift"));
    setWindowTitle(QString::fromUtf8("Granskning av resultatet"));
    yta_ = new Rapportyta(Bredd, Hojd, this);
    setCentralWidget(yta_);

    // Commands straight on the menu bar, with no menu under them.
    stang_ = menuBar()->addAction(QString::fromUtf8("Stäng"));
    stang_->setObjectName(QStringLiteral("Stang"));
    printa_ = menuBar()->addAction(QString::fromUtf8("Skriv ut"));
    printa_->setObjectName(QStringLiteral("Printa"));
    connect(stang_, &QAction::triggered, this, &QWidget::hide);
}

void Utskrift::Granska(NyOverlast& f)
{
    show();
    raise();
    activateWindow();
    Inspelning& inspelning = yta_->inspelning();
    inspelning.setRadhojd(yta_->radhojd());
    dim::Granska(f, inspelning);
    yta_->update();
}

}  // namespace dim
