/*
 * Decides in one pass whether a source is UTF-8 or Windows-1252, and presents the latter as UTF-8
 * through the same reading interface. Avgor_Teckenkodning consumes the source and rewinds it, so
 * it has to run before the list is read. Windows1252kalla then converts block by block, keeping in
 * kvar_ what the caller's buffer had no room for.
 */
#include "cablelist/Teckenkodning.h"

#include "cablelist/Utf8kontroll.h"

#include <algorithm>
#include <cstring>

namespace dim {
namespace {

// U+0080 to U+009F in Windows-1252; 0 where the code page leaves the byte undefined.
constexpr char16_t Tecken_80_9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool arDefinierad(unsigned char c) { return c < 0x80 || c > 0x9F || Tecken_80_9F[c - 0x80] != 0; }

void laggTillUtf8(std::string& ut, unsigned char c)
{
    // Outside the table a byte is its own code point: 0xE5 becomes C3 A5, while 0x80 goes through
    // the table to U+20AC and becomes E2 82 AC.
    const char32_t u = c >= 0x80 && c <= 0x9F ? Tecken_80_9F[c - 0x80] : c;
    if (u < 0x80) {
        ut += static_cast<char>(u);
    } else if (u < 0x800) {
        ut += static_cast<char>(0xC0 | (u >> 6));
        ut += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        ut += static_cast<char>(0xE0 | (u >> 12));
        ut += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (u & 0x3F));
    }
}

constexpr const char* Utf16fel =
    "Listan är sparad som UTF-16 (Unicode-text), som inte kan läsas. Spara den som ”CSV UTF-8” eller som "
    "CSV (semikolonavgränsad) med teckenkodningen UTF-8 och öppna den igen.";

// A byte order mark of UTF-16, or the zero byte beside the first letter that UTF-16 writes.
bool arUtf16(const unsigned char* b, std::size_t n)
{
    if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) return true;
    // Exactly one of the two must be zero; a pair of zero bytes is not taken for UTF-16.
    return n >= 2 && (b[0] == 0) != (b[1] == 0);
}

}  // namespace

std::optional<Teckenkodning> Avgor_Teckenkodning(Kalla& kalla, std::string& fel)
{
    Utf8kontroll utf8;
    bool utf8Brutet = false, odefinierad = false, forsta = true;
    char buf[1 << 16];
    unsigned char borjan[2];
    std::size_t iBorjan = 0;
    for (;;) {
        const std::optional<std::size_t> n = kalla.las(buf, sizeof buf, fel);
        if (!n) return std::nullopt;
        if (*n == 0) break;
        for (std::size_t i = 0; i < *n; ++i) {
            const auto c = static_cast<unsigned char>(buf[i]);
            // Gathered across reads, since the first read may give a single byte.
            if (iBorjan < 2) borjan[iBorjan++] = c;
            // After a refusal the checker still waits for the same byte, so it is fed no more.
            if (!utf8Brutet && !utf8.ta(c)) utf8Brutet = true;
            if (!arDefinierad(c)) odefinierad = true;
        }
        if (forsta && iBorjan == 2) {
            forsta = false;
            if (arUtf16(borjan, 2)) {
                fel = Utf16fel;
                return std::nullopt;
            }
        }
    }
    if (!kalla.tillbaka(fel)) return std::nullopt;
    // A text cut inside its last character was UTF-8 until then: refused as such.
    return utf8Brutet && !odefinierad ? Teckenkodning::Windows1252 : Teckenkodning::Utf8;
}

std::optional<std::size_t> Windows1252kalla::las(char* buf, std::size_t n, std::string& fel)
{
    if (!borjat_) {
        kvar_ = "\xEF\xBB\xBF";
        borjat_ = true;
    }
    // A return of 0 means the end, so it is given only when the source says so. Each byte read
    // yields at least one, which ends the loop.
    while (kvar_.empty()) {
        char in[1 << 14];
        const std::optional<std::size_t> m = kalla_.las(in, sizeof in, fel);
        if (!m) return std::nullopt;
        if (*m == 0) return 0;
        for (std::size_t i = 0; i < *m; ++i) laggTillUtf8(kvar_, static_cast<unsigned char>(in[i]));
    }
    // A small buffer may split a character; its remaining bytes come first in the next call.
    const std::size_t k = std::min(n, kvar_.size());
    std::memcpy(buf, kvar_.data(), k);
    kvar_.erase(0, k);
    return k;
}

bool Windows1252kalla::tillbaka(std::string& fel)
{
    kvar_.clear();
    // The byte order mark is handed out again after a rewind.
    borjat_ = false;
    return kalla_.tillbaka(fel);
}

}  // namespace dim
