#include "cablelist/Csv.h"

#include "cablelist/Csvlasare.h"

namespace dim {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// A field that begins with U+FEFF would, as the file's first, be read as its byte order mark.
bool Maste_Citeras(std::string_view falt)
{
    // A plain loop: find_first_of looks each byte up in the set with a call of its own.
    for (const char c : falt)
        if (c == ';' || c == '"' || c == '\r' || c == '\n') return true;
    return falt.starts_with(Bom);
}

void Skriv_Falt(std::string& ut, std::string_view falt)
{
    if (!Maste_Citeras(falt)) {
        ut += falt;
        return;
    }
    ut += '"';
    for (char c : falt) {
        if (c == '"') ut += '"';
        ut += c;
    }
    ut += '"';
}

// Length of the UTF-8 sequence that starts at s[i], or 0 where it is not one: overlong
// forms, surrogates and values above U+10FFFF count as broken, as a strict reader sees them.
std::size_t utf8Langd(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lag = 0x80, hog = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lag = 0xA0;
        if (c == 0xED) hog = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lag = 0x90;
        if (c == 0xF4) hog = 0x8F;
    } else
        return 0;
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lag || b(i + 1) > hog) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

std::optional<Csvtext> Las_Csv(std::string_view text, Csvfel& fel)
{
    Textkalla kalla(text);
    return Las_Csv(kalla, fel);
}

std::optional<Csvtext> Las_Csv(Kalla& kalla, Csvfel& fel)
{
    Csvlasare lasare(kalla);
    Csvtext csv;
    for (Lastrad rad; lasare.nasta(rad);) {
        if (rad.forLang) csv.forLanga.push_back(csv.rader.size());
        csv.rader.push_back(std::move(rad.falt));
    }
    if (!lasare.fel().empty()) {
        fel.text = lasare.fel();
        return std::nullopt;
    }
    csv.bom = lasare.bom();
    csv.radslut = lasare.radslut();
    return csv;
}

std::string_view Csv_Bom(bool bom) { return bom ? Bom : std::string_view(); }

void Skriv_Csvfalt(std::string& ut, std::string_view falt) { Skriv_Falt(ut, falt); }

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

std::string Som_Utf8(std::string_view text)
{
    std::string ut;
    ut.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8Langd(text, i);
        if (n == 0) {
            ut += "\uFFFD";
            ++i;
        } else {
            ut.append(text.substr(i, n));
            i += n;
        }
    }
    return ut;
}

}  // namespace dim
