#pragma once
// The report on one page of a printer or a PDF file: "Arial" 10 pt throughout, the
// coordinates in twips from a point 1000 twips right of and below the top-left corner of
// the printable area, the sketch and the lines in the printout's form, and the footer on
// the page's last line above a margin of the same 1000 twips.

#include "dimensioning/Utfall.h"
#include "report/Sidhuvud.h"

#include <functional>
#include <string>

class QPagedPaintDevice;
class QPainter;

namespace dim {

class NyOverlast;

// Draws the case as sized on a painter that is active on a page; sidfot is the footer's text.
void Rita_Sida(const Utfall& u, char decimaltecken, QPainter& p, const std::string& sidfot);

// The head of the page of the case now in the window: the open list, when there is one,
// tells it here; unset or empty, a page has no head.
void Satt_Sidhuvudkalla(std::function<Sidhuvud()> kalla);
Sidhuvud Aktuellt_Sidhuvud();
// The name a printed or saved page is given: with a head, the circuit's name first.
std::string Sidans_Namn(const NyOverlast& f);

// Today as the footer writes it: "2026-12-18".
std::string Dagens_Datum();

// Begins the document, prepares the case for the report, draws the page and ends the
// document, which sends it to the printer or writes the file. False when the device could
// not be begun or ended.
bool Skriv_Sida(NyOverlast& f, QPagedPaintDevice& enhet);

}  // namespace dim
