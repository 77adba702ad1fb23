/*
 * Wraps text to a measured width and draws the error page from it. Text passes down in steps:
 * Radbruten cuts it at line ends, brytStycke fills lines with the pieces from Brytbara_Delar, and
 * delaOrd splits a piece that is too wide alone. Finished lines collect in one shared vector,
 * while the line still being filled is carried in rad.
 */
#include "document/Felsida.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace dim {
namespace {

// The units the program writes after a figure.
constexpr std::array<std::string_view, 14> Enheter = {"A", "kA", "A/kabel", "A²s", "mm²", "m",  "%",
                                                      "V", "kV", "s",       "ms",  "Ω",   "mΩ", "°C"};

bool arEnhet(std::string_view ord) { return std::find(Enheter.begin(), Enheter.end(), ord) != Enheter.end(); }

bool slutarMedSiffra(std::string_view ord)
{
    // The empty test must come first, since back() needs a character; the cast keeps UTF-8 bytes
    // from reaching isdigit as negative values.
    return !ord.empty() && std::isdigit(static_cast<unsigned char>(ord.back()));
}

// The length of the UTF-8 character that begins at i.
std::size_t teckenlangd(const std::string& s, std::size_t i)
{
    // Starting at 1 guarantees progress even on a stray continuation byte; "²" gives 2.
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// A word wider than the line, in pieces that fit; each piece keeps at least one character.
void delaOrd(const std::string& ord, int bredd, const Sidmall& mall, std::vector<std::string>& ut, std::string& rad)
{
    for (std::size_t i = 0; i < ord.size();) {
        const std::size_t n = teckenlangd(ord, i);
        // The blank between a number and its unit begins no line.
        if (rad.empty() && ord[i] == ' ') {
            ++i;
            continue;
        }
        const std::string langre = rad + ord.substr(i, n);
        // The character is not consumed here: it is tried again on the empty line, which takes it
        // whatever its width. With room for three, "abcdefgh" puts out "abc" and "def" and leaves
        // "gh" in rad for the next word.
        if (!rad.empty() && mall.textbredd(langre) > bredd) {
            ut.push_back(rad);
            rad.clear();
            continue;
        }
        rad = langre;
        i += n;
    }
}

void brytStycke(const std::string& stycke, int bredd, const Sidmall& mall, Brytpunkter brytpunkter,
                std::vector<std::string>& ut)
{
    std::string rad;
    for (const std::string& ord : Brytbara_Delar(stycke, brytpunkter)) {
        const std::string langre = rad.empty() ? ord : rad + " " + ord;
        if (mall.textbredd(langre) <= bredd) {
            rad = langre;
            continue;
        }
        if (!rad.empty()) ut.push_back(rad);
        rad.clear();
        if (mall.textbredd(ord) <= bredd)
            rad = ord;
        else
            delaOrd(ord, bredd, mall, ut, rad);
    }
    // Pushed even when empty, so an empty paragraph becomes a blank line.
    ut.push_back(rad);
}

}  // namespace

std::vector<std::string> Brytbara_Delar(const std::string& rad, Brytpunkter brytpunkter)
{
    const bool medEnhet = brytpunkter == Brytpunkter::Tal_Med_Enhet;
    std::vector<std::string> ut;
    // The bound includes size(), so an empty string gives one empty piece and "a " gives "a" and
    // "".
    for (std::size_t start = 0; start <= rad.size();) {
        const std::size_t blank = std::min(rad.find(' ', start), rad.size());
        std::string ord = rad.substr(start, blank - start);
        start = blank + 1;
        // "450", "A" become "450 A", which no longer ends in a digit, so a second unit stays
        // apart.
        if (medEnhet && !ut.empty() && slutarMedSiffra(ut.back()) && arEnhet(ord))
            ut.back() += " " + ord;
        else
            ut.push_back(std::move(ord));
    }
    return ut;
}

std::vector<std::string> Radbruten(const std::string& text, int bredd, const Sidmall& mall, Brytpunkter brytpunkter)
{
    std::vector<std::string> ut;
    std::size_t start = 0;
    while (true) {
        const std::size_t slut = text.find('\n', start);
        brytStycke(text.substr(start, slut == std::string::npos ? std::string::npos : slut - start), bredd, mall,
                   brytpunkter, ut);
        if (slut == std::string::npos) return ut;
        start = slut + 1;
    }
}

void Rita_Felsida(Rityta& yta, const std::string& fel, const Sidmall& mall)
{
    yta.Satt_Position({0, 0});
    // With hojd 1000 and radhojd 240, a line at y 480 is written (960) but one at 720 is not
    // (1200).
    for (const std::string& rad :
         Radbruten("Raden gick inte att läsa och har inte dimensionerats.\n\n" + fel, mall.bredd, mall)) {
        // The page's last line is the footer's.
        if (yta.Position().y + 2 * mall.radhojd > mall.hojd) return;
        yta.Skriv_Rad(rad);
    }
}

}  // namespace dim
