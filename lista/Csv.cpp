/*
 * Turns CSV text into rows and rows back into text, with semicolons between fields. Reading runs
 * Csvlasare over the text in memory and keeps the byte order mark and line end it reports, which
 * Skriv_Csv then writes out again.
 */
#include "lista/Csv.h"

#include "lista/Csvlasare.h"

namespace dim {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool Maste_Citeras(const std::string& falt) { return falt.find_first_of(";\"\r\n") != std::string::npos; }

void Skriv_Falt(std::string& ut, const std::string& falt)
{
    if (!Maste_Citeras(falt)) {
        ut += falt;
        return;
    }
    ut += '"';
    for (char c : falt) {
        // A quote within a quoted field is doubled: a"b becomes "a""b".
        if (c == '"') ut += '"';
        ut += c;
    }
    ut += '"';
}

}  // namespace

std::optional<Csvtext> Las_Csv(std::string_view text, Csvfel& fel)
{
    Textkalla kalla(text);
    Csvlasare lasare(kalla);
    Csvtext csv;
    for (Lastrad rad; lasare.nasta(rad);) csv.rader.push_back(std::move(rad.falt));
    // The loop ends in the same way at a fault as at the end of the text, so fel decides; rows
    // read before a fault are dropped.
    if (!lasare.fel().empty()) {
        fel.text = lasare.fel();
        return std::nullopt;
    }
    csv.bom = lasare.bom();
    csv.radslut = lasare.radslut();
    return csv;
}

std::string_view Csv_Bom(bool bom) { return bom ? Bom : std::string_view(); }

void Skriv_Csvrad(std::string& ut, const Csvrad& rad, std::string_view radslut)
{
    for (std::size_t k = 0; k < rad.size(); ++k) {
        if (k > 0) ut += ';';
        Skriv_Falt(ut, rad[k]);
    }
    ut += radslut;
}

std::string Skriv_Csv(const Csvtext& csv)
{
    std::string ut(Csv_Bom(csv.bom));
    for (const Csvrad& rad : csv.rader) Skriv_Csvrad(ut, rad, csv.radslut);
    return ut;
}

}  // namespace dim
