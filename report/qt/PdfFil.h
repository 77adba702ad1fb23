#pragma once
// "Spara som PDF…": the printout's page written to a PDF file that the user names, with
// no printer involved. Unlike printing, a failure is the user's business: it is told.

#include <QString>

class QWidget;

namespace dim {

class NyOverlast;

// The file dialog, proposing a name from the case in the folder of the last save, then the
// file; a file that cannot be written gives a message naming it.
void Spara_Som_Pdf(NyOverlast& f, QWidget* agare);

// Writes the page to fil, whole or not at all: an existing file is replaced only by a
// complete new one. False when it could not be written.
bool Spara_Pdf(NyOverlast& f, const QString& fil);

// The folder proposed for the next save: the last one saved to, else the documents folder,
// else the home folder, whichever exists first.
QString Pdfmapp();
void Kom_Ihag_Pdfmapp(const QString& mapp);

// A save dialog proposing forslag, adding the suffix to a name typed without one; the
// chosen file, or empty when the user cancels. The object name lets tests find it.
QString Valj_Sparfil(QWidget* agare, const QString& rubrik, const QString& forslag, const QString& filter,
                     const QString& suffix, const QString& objektnamn);

}  // namespace dim
