// The open list (the window's document) on arbitrary bytes: a text it reads is saved, read
// again and saved again to the same rows and the same bytes; and each row's Fel text and
// results are the list mode's for the same text.
#include "cablelist/Csv.h"
#include "cablelist/Kabellista.h"
#include "cablelist/Kolumner.h"
#include "document/Kabelprojekt.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace dim;

// Prints what broke and aborts, which is how the fuzzer learns that an input broke a rule. The
// detail is cut to 2000 bytes, and printing also stops at its first NUL.
[[noreturn]] void Fel(const char* vad, std::string_view detalj = {})
{
    std::fprintf(stderr, "%s\n%.*s\n", vad, static_cast<int>(std::min<std::size_t>(detalj.size(), 2000)),
                 detalj.data());
    std::abort();
}

std::size_t kolumn(const Csvrad& rubrik, std::string_view namn)
{
    // The first column with the heading is taken; a missing one aborts, so a returned index lies
    // within the heading.
    const auto it = std::find(rubrik.begin(), rubrik.end(), namn);
    if (it == rubrik.end()) Fel("the list mode's output lacks a column", namn);
    return static_cast<std::size_t>(it - rubrik.begin());
}

void Som_Listlaget(const Kabelprojekt& p, std::string_view text)
{
    std::string fel;
    const std::optional<Listresultat> lista = Dimensionera_Lista(text, fel);
    if (!lista) Fel("the document reads a text the list mode refuses", fel);
    Csvfel csvfel;
    const std::optional<Csvtext> csv = Las_Csv(lista->text, csvfel);
    // The list mode's output starts with a heading that p.antal() does not count, hence the + 1
    // here and in the row index below: row 0 of p is compared with rader[1].
    if (!csv || csv->rader.size() != static_cast<std::size_t>(p.antal()) + 1) Fel("not as many rows as the list mode");
    const Csvrad& rubrik = csv->rader.front();
    const std::size_t felkolumn = kolumn(rubrik, Kolumn_Fel);
    for (int i = 0; i < p.antal(); ++i) {
        const Projektrad& rad = p.rad(i);
        const Csvrad& ut = csv->rader[static_cast<std::size_t>(i) + 1];
        if (rad.fel != ut[felkolumn]) Fel("a Fel text differs from the list mode's", rad.fel + "\n" + ut[felkolumn]);
        // Columns are found by heading and not by position, since the input columns kept from the
        // text come first and vary in number.
        for (const Resultatkolumn& k : Resultatkolumner)
            if (rad.resultat.dimensionering.*k.text != ut[kolumn(rubrik, k.rubrik)])
                Fel("a result differs from the list mode's", k.rubrik);
        for (const Villkorsfalt& k : Villkorsfalten)
            if (rad.resultat.villkor.*k.text != ut[kolumn(rubrik, k.rubrik)])
                Fel("a condition result differs from the list mode's", k.rubrik);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Kabelprojekt p;
    std::string fel;
    // A text the document refuses ends the run quietly; only accepted texts are held to the rules
    // below.
    if (!p.las(text, fel)) return 0;
    Som_Listlaget(p, text);
    const std::string sparad = p.text();
    Kabelprojekt igen;
    if (!igen.las(sparad, fel)) Fel("the saved list does not read back", fel + "\n" + sparad);
    if (igen.rader() != p.rader()) Fel("the saved list reads back to other rows", sparad);
    // Equal rows alone do not prove equal bytes, so the second save is also compared with the
    // first.
    if (igen.text() != sparad) Fel("the saved list saves to other bytes", sparad + "\n----\n" + igen.text());
    return 0;
}
