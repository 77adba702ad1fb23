#include "report/qt/Utskrift.h"

#include "report/Dokumentnamn.h"
#include "report/Rapport.h"
#include "report/qt/PdfFil.h"
#include "report/qt/Rapportyta.h"
#include "report/qt/Sida.h"
#include "window/NyOverlast.h"
#include "window/Rapportfall.h"

#include <QAction>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QKeySequence>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace dim {

Utskrift::Utskrift(NyOverlast& f, QWidget* agare) : QMainWindow(agare, Qt::Window), f_(f)
{
    setObjectName(QStringLiteral("Utskrift"));
    setWindowTitle(QString::fromUtf8("Granskning av resultatet"));
    // The report scrolls where the screen is smaller than the report.
    rulle_ = new QScrollArea(this);
    rulle_->setObjectName(QStringLiteral("Rapportrulle"));
    rulle_->setFrameShape(QFrame::NoFrame);
    rulle_->setBackgroundRole(QPalette::Base);
    yta_ = new Rapportyta(Bredd, Hojd, rulle_);
    rulle_->setWidget(yta_);
    setCentralWidget(rulle_);

    // Commands straight on the menu bar, with no menu under them, each with an access key
    // and the keys such commands have on the desktops.
    stang_ = kommando("&Stäng", "Stang", &Utskrift::Stang_Click);
    stang_->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    printa_ = kommando("Skriv &ut", "Printa", &Utskrift::Printa_Click);
    printa_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    sparaPdf_ = kommando("Spara som &PDF…", "SparaPdf", &Utskrift::SparaPdf_Click);
    // The help at its page on the review and the printout.
    auto* hjalp = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(hjalp, &QShortcut::activated, this, [this] { f_.Visa_Hjalp(Hjalpsida::Granskning); });
}

QAction* Utskrift::kommando(const char* text, const char* namn, void (Utskrift::*handler)())
{
    QAction* a = menuBar()->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(namn));
    connect(a, &QAction::triggered, this, handler);
    return a;
}

void Utskrift::Granska()
{
    rita([](NyOverlast& f, Rityta& yta) { dim::Granska(Forbered_Fallet_For_Rapport(f), f.decimaltecken(), yta); });
    if (!isVisible()) passaIn();
    show();
    raise();
    activateWindow();
}

void Utskrift::passaIn()
{
    // On the main window's screen, the one the user works on.
    if (parentWidget()) setScreen(parentWidget()->screen());
    // The whole report, or the screen's free area less a common title bar and border
    // where that is smaller.
    QSize onskad = yta_->size() + QSize(0, menuBar()->sizeHint().height());
    const QSize fri = screen()->availableGeometry().size().shrunkBy(QMargins(1, 32, 1, 1));
    const int rullist = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rulle_);
    if (onskad.height() > fri.height()) onskad.rwidth() += rullist;
    if (onskad.width() > fri.width()) onskad.rheight() += rullist;
    resize(onskad.boundedTo(fri));
}

void Utskrift::ritaOm()
{
    // Without the report's change of the case, which would rewrite the box under the user's
    // typing ("0" of "0,5" becoming "1"); the next Granska or printout makes it.
    if (isVisible()) rita([](NyOverlast& f, Rityta& yta) { dim::Granska(f.Las_Utfall(), f.decimaltecken(), yta); });
}

void Utskrift::rita(void (*rapport)(NyOverlast&, Rityta&))
{
    if (ritar_) return;
    const QScopedValueRollback<bool> under_ritning(ritar_, true);
    Inspelning& inspelning = yta_->inspelning();
    inspelning.setRadhojd(yta_->radhojd());
    rapport(f_, inspelning);
    yta_->visa();
}

void Utskrift::Stang_Click() { hide(); }

// The same command as the main window's button, as if the user had pressed it.
void Utskrift::Printa_Click() { f_.SkrivUt.klicka(); }

bool Utskrift::CommonDialog1(QPrinter& skrivare)
{
    QPrintDialog dialog(&skrivare, this);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    // The report is one page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void Utskrift::Skriv_Ut()
{
    // A printer of this command alone: the dialog writes its choice into it even when the
    // user cancels, and nothing of a cancelled choice may reach a later printout. The page
    // goes to the chosen printer directly, so the system's default printer never changes.
    QPrinter skrivare(QPrinter::HighResolution);
    skrivare.setDocName(QString::fromStdString(Sidans_Namn(f_)));
    if (!CommonDialog1(skrivare)) return;
    // A printer that failed or vanished ends the command silently.
    Skriv_Sida(f_, skrivare);
}

void Utskrift::SparaPdf_Click() { Spara_Som_Pdf(f_, this); }

}  // namespace dim
