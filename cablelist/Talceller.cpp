/*
 * Checks a cell against the rules the window has for its number boxes and returns the error
 * sentence, or an empty string when the cell passes. Both readers take out well-placed thousands
 * marks first, let a blank text through, and set text even when they refuse it.
 */
#include "cablelist/Talceller.h"

#include "cablelist/Celltext.h"
#include "common/Talformer.h"
#include "common/Talgrammatik.h"
#include "window/Inmatningsregler.h"

namespace dim {
namespace {

std::string fel(std::string_view kolumn, const std::string& cell, std::string_view vad)
{
    return std::string(kolumn) + ": " + Citerad(cell) + " " + std::string(vad) + ".";
}

// "12,500": 12500 read without the separator, 12,5 read with it.
std::string tvaLasningar(std::string_view kolumn, const std::string& cell, const std::string& text, const Talbild& bild)
{
    std::string utan;
    for (char c : text)
        if (c != ',' && c != '.' && c != ' ' && c != '\t') utan += c;
    // The general form drops trailing zeros, so 1,000 is offered as 1000 or 1.
    std::string med = GenerelltTal(Varde(bild.varde), ',');
    return fel(kolumn, cell,
               "kan läsas både som " + utan + " och som " + med +
                   "; skriv talet utan tusentalsavgränsare eller med färre decimaler");
}

}  // namespace

std::string Las_Talcell(std::string_view kolumn, const std::string& cell, std::string& text)
{
    text = Utan_Tusentalsmarken(Text_Ur_Cell(cell));
    if (Trimmad(text).empty()) return {};
    if (!Talregel(text).empty()) return fel(kolumn, cell, "är inget tal större än 0");
    // 2,500 is refused as ambiguous, while 0,500, 2,50 and 1250,500 have only one reading and
    // pass.
    if (const Talbild bild = Skanna_Tal(text); Kan_Vara_Tusental(bild)) return tvaLasningar(kolumn, cell, text, bild);
    return {};
}

std::string Las_Antalscell(std::string_view kolumn, const std::string& cell, std::string& text)
{
    text = Utan_Tusentalsmarken(Text_Ur_Cell(cell));
    if (Trimmad(text).empty()) return {};
    if (!Antalsregel(text).empty()) return fel(kolumn, cell, "är inget heltal, 1 eller fler");
    return {};
}

}  // namespace dim
