#include "report/qt/PdfFil.h"

#include "report/Dokumentnamn.h"
#include "report/qt/Sida.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace dim {
namespace {

const char* const Mappnyckel = "SparaSomPdf/Mapp";

QSettings installningar() { return QSettings(QStringLiteral("Dimensionering"), QStringLiteral("Dimensionering")); }

QString valjFil(const NyOverlast& f, QWidget* agare)
{
    const QString forslag = QDir(Pdfmapp()).filePath(QString::fromStdString(Sidans_Namn(f)) + QStringLiteral(".pdf"));
    return Valj_Sparfil(agare, QStringLiteral("Spara som PDF"), forslag, QStringLiteral("PDF-dokument (*.pdf)"),
                        QStringLiteral("pdf"), QStringLiteral("SparaPdfDialog"));
}

void visaFel(const QString& fil, QWidget* agare)
{
    QMessageBox fel(QMessageBox::Warning, QStringLiteral("Spara som PDF"),
                    QString::fromUtf8("Det gick inte att spara filen\n%1\n\nKontrollera att mappen finns, att du får "
                                      "skriva i den och att disken inte är full.")
                        .arg(QDir::toNativeSeparators(fil)),
                    QMessageBox::Ok, agare);
    fel.setObjectName(QStringLiteral("SparaPdfFel"));
    fel.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
    fel.exec();
}

}  // namespace

QString Pdfmapp()
{
    const QString mapp = installningar().value(QString::fromLatin1(Mappnyckel)).toString();
    if (!mapp.isEmpty() && QFileInfo(mapp).isDir()) return mapp;
    const QString dokument = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(dokument).isDir() ? dokument : QDir::homePath();
}

void Kom_Ihag_Pdfmapp(const QString& mapp) { installningar().setValue(QString::fromLatin1(Mappnyckel), mapp); }

bool Spara_Pdf(NyOverlast& f, const QString& fil)
{
    // The new file is written beside the old one and takes its place only when it is whole.
    QSaveFile ut(fil);
    if (!ut.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&ut);
        pdf.setTitle(QString::fromStdString(Sidans_Namn(f)));
        pdf.setCreator(QStringLiteral("Dimensionering av lågspänningsledning"));
        pdf.setResolution(1200);
        // With the writer's own margins, the printable area that a printout on a PDF queue gets.
        pdf.setPageSize(QPageSize(QPageSize::A4));
        if (!Skriv_Sida(f, pdf)) return false;
    }
    // commit() flushes what is still buffered but overlooks a failure of that flush, and
    // would then put a cut-off file in place of the old one; a failed flush discards it.
    if (!ut.flush()) return false;
    return ut.commit();
}

void Spara_Som_Pdf(NyOverlast& f, QWidget* agare)
{
    const QString fil = valjFil(f, agare);
    if (fil.isEmpty()) return;
    if (!Spara_Pdf(f, fil)) return visaFel(fil, agare);
    Kom_Ihag_Pdfmapp(QFileInfo(fil).absolutePath());
}

QString Valj_Sparfil(QWidget* agare, const QString& rubrik, const QString& forslag, const QString& filter,
                     const QString& suffix, const QString& objektnamn)
{
    QFileDialog dialog(agare, rubrik, forslag, filter);
    dialog.setObjectName(objektnamn);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(forslag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace dim
