#pragma once
// The whole list as one document: summary pages with a table of every circuit, then one
// page per circuit, drawn by the report's own page routine on a fresh window brought to
// the row. Every page carries the circuit's name (or "Sammanställning") and the file's name
// in its head, and the report's footer with "Sida n av m" at its foot. A row that the file
// could not read gets a page with its error text instead of a report.

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace dim {

class Kabelprojekt;

// The pages from fran to till, counted from 1 through the whole document; 0 to 0 is all.
struct Sidurval {
    int fran = 0;
    int till = 0;

    bool tar(int sida) const { return fran <= 0 || (sida >= fran && (till <= 0 || sida <= till)); }
};

// Begins the document, draws the pages chosen and ends it; the others keep their numbers.
// False when the device could not be begun or ended.
bool Skriv_Lista(const Kabelprojekt& projekt, const QString& filnamn, QPagedPaintDevice& enhet, Sidurval urval = {});

// The pages the document takes on the paper and at the resolution of this device, measured
// without beginning it (a printer's job begins with its painter).
int Antal_Sidor(const Kabelprojekt& projekt, const QPagedPaintDevice& enhet);

// The whole document to a PDF file, whole or not at all.
bool Spara_Lista_Pdf(const Kabelprojekt& projekt, const QString& filnamn, const QString& fil);

}  // namespace dim
