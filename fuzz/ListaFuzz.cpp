// The list reader and the sizing of a list on arbitrary bytes:
// - the rows, the fault, the byte order mark and the line end are the same whether the source
//   hands the text out whole or in pieces of 1 to 7 bytes, as a pipe may, and the same after
//   the encoding is decided (a Windows-1252 text is read as its UTF-8);
// - a list that is sized gives a well-formed list: UTF-8, every quote closed, every row as
//   wide as the heading, the result columns and Fel at its end;
// - sizing that output again gives the same output, byte for byte.
#include "cablelist/Csv.h"
#include "cablelist/Csvlasare.h"
#include "cablelist/Kabellista.h"
#include "cablelist/Kalla.h"
#include "cablelist/Kolumner.h"
#include "cablelist/Teckenkodning.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace dim;

// Pieces of 1 to 7 bytes, their lengths taken in turn from a pattern of the input itself.
class Bitkalla : public Kalla {
public:
    Bitkalla(std::string_view text, std::string_view monster) : text_(text), monster_(monster) {}
    std::optional<std::size_t> las(char* buf, std::size_t n, std::string&) override
    {
        const std::size_t bit =
            monster_.empty() ? 1 : 1 + static_cast<unsigned char>(monster_[nasta_++ % monster_.size()]) % 7;
        const std::size_t m = text_.copy(buf, std::min(n, bit), plats_);
        plats_ += m;
        return m;
    }
    bool tillbaka(std::string&) override
    {
        plats_ = 0;
        nasta_ = 0;
        return true;
    }

private:
    std::string_view text_, monster_;
    std::size_t plats_ = 0, nasta_ = 0;
};

struct Lasning {
    std::vector<Lastrad> rader;
    std::string fel;
    bool bom = false;
    std::string radslut;
    bool operator==(const Lasning& o) const
    {
        if (rader.size() != o.rader.size() || fel != o.fel || bom != o.bom || radslut != o.radslut) return false;
        for (std::size_t i = 0; i < rader.size(); ++i) {
            const Lastrad &a = rader[i], &b = o.rader[i];
            if (a.falt != b.falt || a.rad != b.rad || a.forLang != b.forLang || a.inom != b.inom) return false;
        }
        return true;
    }
};

Lasning las(Kalla& kalla, bool hela)
{
    Csvlasare lasare(kalla, hela);
    Lasning l;
    for (Lastrad rad; lasare.nasta(rad);) l.rader.push_back(std::move(rad));
    l.fel = lasare.fel();
    l.bom = lasare.bom();
    l.radslut = lasare.radslut();
    return l;
}

[[noreturn]] void Fel(const char* vad, std::string_view detalj = {})
{
    std::fprintf(stderr, "%s\n%.*s\n", vad, static_cast<int>(std::min<std::size_t>(detalj.size(), 2000)),
                 detalj.data());
    std::abort();
}

void Samma_Rader_I_Bitar(std::string_view text, std::string_view monster)
{
    for (const bool hela : {false, true}) {
        Textkalla allt(text);
        Bitkalla bitar(text, monster);
        if (!(las(allt, hela) == las(bitar, hela))) Fel("the rows differ when read in pieces");
    }
    // The encoding decided on the whole source, then the text read through it.
    Textkalla allt(text);
    Bitkalla bitar(text, monster);
    std::string fel1, fel2;
    const std::optional<Teckenkodning> k1 = Avgor_Teckenkodning(allt, fel1);
    const std::optional<Teckenkodning> k2 = Avgor_Teckenkodning(bitar, fel2);
    if (k1 != k2 || fel1 != fel2) Fel("the encoding differs when read in pieces");
    if (!k1) return;
    Kodadkalla a(allt, *k1), b(bitar, *k2);
    const Lasning la = las(a, false);
    if (!(la == las(b, false))) Fel("the rows differ when decoded in pieces");
    if (*k1 == Teckenkodning::Windows1252 && !la.fel.empty() && la.fel.find("UTF-8") != std::string::npos)
        Fel("a Windows-1252 text read as no UTF-8", la.fel);
}

void Valformad_Och_Stabil(std::string_view text)
{
    std::string fel;
    const std::optional<Listresultat> forsta = Dimensionera_Lista(text, fel);
    if (!forsta) return;
    Csvfel csvfel;
    const std::optional<Csvtext> csv = Las_Csv(forsta->text, csvfel);
    if (!csv) Fel("the sized list does not read back", csvfel.text + "\n" + forsta->text);
    if (csv->rader.empty()) Fel("the sized list has no heading");
    const Csvrad& rubrik = csv->rader.front();
    if (rubrik.empty() || rubrik.back() != Kolumn_Fel) Fel("the heading does not end in Fel", forsta->text);
    for (const Csvrad& rad : csv->rader)
        if (rad.size() != rubrik.size()) Fel("a row is not as wide as the heading", forsta->text);
    if (static_cast<std::size_t>(forsta->rader) + 1 != csv->rader.size()) Fel("rows lost or added", forsta->text);
    const std::optional<Listresultat> andra = Dimensionera_Lista(forsta->text, fel);
    if (!andra) Fel("the sized list cannot be sized again", fel + "\n" + forsta->text);
    if (andra->text != forsta->text) Fel("sizing the output again changes it", forsta->text + "\n----\n" + andra->text);
    if (andra->felrader != forsta->felrader) Fel("sizing the output again changes the rows with Fel");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The last bytes, up to 8, set the pieces; the whole input is the list.
    Samma_Rader_I_Bitar(text, text.substr(size > 8 ? size - 8 : 0));
    Valformad_Och_Stabil(text);
    return 0;
}
