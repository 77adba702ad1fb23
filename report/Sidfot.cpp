/*
 * Composes a printed page's footer from program name, version, date and page numbers, and prints
 * it as one line at a given place.
 */
#include "report/Sidfot.h"

#include "common/Programversion.h"

namespace dim {

std::string Sidfotstext(const std::string& datum, int sida, int sidor)
{
    return std::string(Programnamn) + " " + Programversion + " – " + datum + " – Sida " + std::to_string(sida) +
           " av " + std::to_string(sidor);
}

void Rita_Sidfot(Rityta& yta, Punkt plats, const std::string& text)
{
    yta.Satt_Position(plats);
    yta.Skriv_Rad(text);
}

}  // namespace dim
