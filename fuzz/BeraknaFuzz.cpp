// The whole calculation on arbitrary input records: indexes out of every range, any count
// and area text, any device type, either page. The input is a text of lines "name=value"
// over the start-up case, so the seeds can be read and written by hand; unknown lines are
// ignored. Every calculation must end, and the results must hold no "nan" or "inf", show
// at most one winner, and colour exactly the winner's box; an area found on page 1 carries
// the requirement, and the total factor shown is within half a thousandth of Tot_Faktor.
// Indexing outside a table is caught by the sanitizers and the library's bounds assertions.
#include "dimensioning/Berakna.h"
#include "dimensioning/BeraknaArea.h"
#include "dimensioning/LagstaStrom.h"
#include "dimensioning/Totalfaktor.h"
#include "records/Kabelfall.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Fall {
    dim::Berakningstillstand t;
    dim::Kabelfall in;
    char decimaltecken = ',';
};

int Heltal(std::string_view v)
{
    int i = 0;
    std::from_chars(v.data(), v.data() + v.size(), i);
    return i;
}

template <std::size_t N, class T>
void Element(std::array<T, N>& a, std::string_view index, std::string_view v)
{
    const int i = Heltal(index);
    if (i >= 0 && static_cast<std::size_t>(i) < N) a[static_cast<std::size_t>(i)] = static_cast<T>(Heltal(v));
}

// The cable selections are stored by their handlers; a record may also give them apart.
void Rad(Fall& f, std::string_view namn, std::string_view v)
{
    dim::Kabelfall& in = f.in;
    auto s16 = [&] { return static_cast<std::int16_t>(Heltal(v)); };
    if (namn == "Ledning") in.Ledning = Heltal(v), f.t.Ledningstyp = s16();
    else if (namn == "Material") in.Material = Heltal(v), f.t.Ledarmaterial = s16();
    else if (namn == "Isol") in.Isol = Heltal(v), f.t.Isoleringstyp = s16();
    else if (namn == "Ledningstyp") f.t.Ledningstyp = s16();
    else if (namn == "Ledarmaterial") f.t.Ledarmaterial = s16();
    else if (namn == "Isoleringstyp") f.t.Isoleringstyp = s16();
    else if (namn == "LuftTemp") in.LuftTemp = Heltal(v);
    else if (namn == "MarkTemp") in.MarkTemp = Heltal(v);
    else if (namn == "Resistiv") in.Resistiv = Heltal(v);
    else if (namn == "ForlDjup") in.ForlDjup = Heltal(v);
    else if (namn == "Antrann") in.Antrann = Heltal(v);
    else if (namn == "Antsteg") in.Antsteg = Heltal(v);
    else if (namn == "InmatnBox") in.InmatnBox = Heltal(v);
    else if (namn == "Rannlok")
        in.Rannlok = Heltal(v);
    else if (namn == "Rannavst")
        in.Rannavst = Heltal(v);
    else if (namn == "Stegavst")
        in.Stegavst = Heltal(v);
    else if (namn == "MarkAvst")
        in.MarkAvst = Heltal(v);
    else if (namn == "RorAvst")
        in.RorAvst = Heltal(v);
    else if (namn.starts_with("DirLuft")) Element(in.DirLuft, namn.substr(7), v);
    else if (namn.starts_with("RorLuft")) Element(in.RorLuft, namn.substr(7), v);
    else if (namn == "Mark1") in.Mark1 = Heltal(v);
    else if (namn == "Mark2") in.Mark2 = Heltal(v);
    else if (namn == "Isolberor") in.Isolberor = Heltal(v);
    else if (namn == "InmatnText") in.InmatnText = std::string(v);
    else if (namn == "Paraledn") in.Paraledn = std::string(v);
    else if (namn == "Luftkab") in.Luftkab = std::string(v);
    else if (namn == "Markkab") in.Markkab = std::string(v);
    else if (namn == "Markror") in.Markror = std::string(v);
    else if (namn == "Sida") in.Sida = Heltal(v);
    else if (namn == "Decimaltecken" && !v.empty()) f.decimaltecken = v[0];
}

Fall Las(std::string_view text)
{
    Fall f;
    while (!text.empty()) {
        const std::size_t slut = std::min(text.find('\n'), text.size());
        const std::string_view rad = text.substr(0, slut);
        text.remove_prefix(std::min(slut + 1, text.size()));
        if (const std::size_t lika = rad.find('='); lika != std::string_view::npos)
            Rad(f, rad.substr(0, lika), rad.substr(lika + 1));
    }
    return f;
}

// What the window does with the changes a calculation asks for.
void Tillampa(Fall& f, const dim::Indataandringar& andringar)
{
    using Slag = dim::Indataandring::Slag;
    for (const dim::Indataandring& a : andringar) {
        switch (a.slag) {
        case Slag::AvmarkeraDirLuft: f.in.DirLuft.at(static_cast<std::size_t>(a.index)) = 0; break;
        case Slag::AvmarkeraRorLuft: f.in.RorLuft.at(static_cast<std::size_t>(a.index)) = 0; break;
        case Slag::AvmarkeraMark1: f.in.Mark1 = 0; break;
        case Slag::AvmarkeraMark2: f.in.Mark2 = 0; break;
        case Slag::ValjMaterial: f.in.Material = a.index, f.t.Ledarmaterial = static_cast<std::int16_t>(a.index); break;
        case Slag::ValjIsol: f.in.Isol = a.index, f.t.Isoleringstyp = static_cast<std::int16_t>(a.index); break;
        default: break;  // visibility only
        }
    }
}

[[noreturn]] void Fel(const char* vad, const std::string& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", vad, text.c_str());
    std::abort();
}

void Inget_Ickenummer(const std::string& text)
{
    std::string s = text;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    if (s.find("nan") != std::string::npos || s.find("inf") != std::string::npos) Fel("not a number shown", text);
}

// The shown total factor is the decimal product of the part factors, so it stays within
// half a thousandth of the 32-bit product, whose binary factors differ from them by a few
// units of its last digit.
void Kontrollera_Faktor(const Fall& f, const dim::Resultat& r)
{
    if (r.RedtionFaktor.empty() || (f.decimaltecken != ',' && f.decimaltecken != '.')) return;
    if (!(std::fabs(dim::Totalfaktor_Tal(f.t) - f.t.Tot_Faktor) <= 0.0005 + 1e-6))
        Fel("a total factor away from Tot_Faktor", r.RedtionFaktor);
}

// Page 1 names an area only when its current value reaches the requirement. The device
// step overwrites the requirement with the setting allowed, so the search runs again on a
// copy, which keeps it.
void Kontrollera_Area(const Fall& f, const dim::Resultat& r)
{
    dim::Berakningstillstand t = f.t;
    dim::Resultat sok = r;
    if (!dim::Berakna_Area(t, f.in, sok, f.decimaltecken).empty()) Fel("the search asks for changes again", r.ResText);
    if (sok.ResText != r.ResText) Fel("the area shown is not the one the search found", r.ResText);
    if (r.ResText == dim::Ingen_Area_Racker) return;
    if (!r.ResText.ends_with(" mm²")) Fel("an area result without its unit", r.ResText);
    if (!(dim::Strom_Per_Kabel(t) >= t.Skydd_Varde)) Fel("an area that does not carry the requirement", r.ResText);
}

void Kontrollera(const dim::Berakningstillstand& t, const dim::Resultat& r)
{
    for (const dim::Resultatfalt& f : dim::Resultatfalten) Inget_Ickenummer(r.*f.text);
    // Stromv stays empty only where no search ran at all (page 1 with a material outside its
    // list): then nothing was written to check.
    if (r.Stromv.empty()) return;
    const int poster = (t.Vald_RorLuft != 0) + (t.Vald_DirLuft != 0) + (t.Vald_Mark1 != 0) + (t.Vald_Mark2 != 0);
    if (poster > 1) Fel("more than one winner record", r.Forlsatt);
    if (t.Vald_RorLuft < 0 || t.Vald_RorLuft > 7 || t.Vald_DirLuft < 0 || t.Vald_DirLuft > 15 || t.Vald_Mark1 < 0 ||
        t.Vald_Mark1 > 1 || t.Vald_Mark2 < 0 || t.Vald_Mark2 > 1)
        Fel("a winner record outside its boxes", r.Forlsatt);
    int roda = 0;
    auto farg = [&](std::uint32_t c, bool vinnare) {
        if (c == dim::Farg_Vinnare) ++roda;
        if (c != (vinnare ? dim::Farg_Vinnare : dim::Farg_Normal)) Fel("a box in the wrong colour", r.Forlsatt);
    };
    for (int i = 1; i <= 15; ++i) farg(r.DirLuft_Farg[static_cast<std::size_t>(i)], t.Vald_DirLuft == i);
    for (int i = 1; i <= 7; ++i) farg(r.RorLuft_Farg[static_cast<std::size_t>(i)], t.Vald_RorLuft == i);
    farg(r.Mark1_Farg, t.Vald_Mark1 == 1);
    farg(r.Mark2_Farg, t.Vald_Mark2 == 1);
    if ((r.Stromv == "0") != (poster == 0)) Fel("Stromv and the winner record disagree", r.Stromv);
    if ((r.Forlsatt.empty()) != (poster == 0)) Fel("a method without a winner, or the reverse", r.Forlsatt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fall f = Las(std::string_view(reinterpret_cast<const char*>(data), size));
    dim::Resultat r;
    // Each round of changes fixes the inputs it forces, so a second round finds nothing to
    // change; a third would be a loop.
    for (int varv = 0;; ++varv) {
        const dim::Indataandringar a = dim::Berakna(f.t, f.in, r, f.decimaltecken);
        if (a.empty()) break;
        if (varv == 2) Fel("the calculation keeps asking for changes", std::to_string(a.size()));
        Tillampa(f, a);
    }
    Kontrollera(f.t, r);
    Kontrollera_Faktor(f, r);
    if (f.in.Sida == 1 && !r.Stromv.empty()) Kontrollera_Area(f, r);
    return 0;
}
