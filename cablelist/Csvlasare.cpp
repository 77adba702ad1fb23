#include "cablelist/Csvlasare.h"

#include <algorithm>
#include <cstring>

namespace dim {
namespace {

constexpr unsigned char Bom[] = {0xEF, 0xBB, 0xBF};

}  // namespace

std::string For_Lang_Rad(std::size_t falt)
{
    return "Raden är längre än " + std::to_string(Storsta_Rad / (1 << 20)) + " MB och dimensionerades inte; " +
           (falt == 0 ? std::string("inget av dess fält skrivs tillbaka.")
                      : "bara dess " + std::to_string(falt) + " första fält skrivs tillbaka.");
}

std::string For_Lang_Hel_Rad()
{
    return "Raden är längre än " + std::to_string(Storsta_Rad / (1 << 20)) +
           " MB och dimensionerades inte; den skrivs tillbaka som den är.";
}

bool Csvlasare::titta()
{
    while (borjan_ == slut_) {
        if (!fel_.empty()) return false;
        if (vidSlutet_) {
            vidSlut();
            return false;
        }
        std::string fel;
        const std::optional<std::size_t> n = kalla_.las(buf_, sizeof buf_, fel);
        if (!n) {
            fel_ = fel;
            return false;
        }
        borjan_ = 0;
        slut_ = *n;
        if (*n == 0) {
            vidSlutet_ = true;
            vidSlut();
            return false;
        }
    }
    return true;
}

// The mark may have been read ahead to the end, so the end is checked whichever reading met it.
void Csvlasare::vidSlut()
{
    if (utf8_.mittITecken() && fel_.empty())
        fel_ = "Rad " + std::to_string(rad_) + " är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8.";
}

// The mark is looked for in the first three bytes, however the source hands them out.
bool Csvlasare::lasBom()
{
    while (slut_ - borjan_ < sizeof Bom && !vidSlutet_) {
        std::memmove(buf_, buf_ + borjan_, slut_ - borjan_);
        slut_ -= borjan_;
        borjan_ = 0;
        const std::optional<std::size_t> n = kalla_.las(buf_ + slut_, sizeof buf_ - slut_, fel_);
        if (!n) return false;
        if (*n == 0) vidSlutet_ = true;
        slut_ += *n;
    }
    bom_ = slut_ - borjan_ >= sizeof Bom && std::memcmp(buf_ + borjan_, Bom, sizeof Bom) == 0;
    if (bom_) borjan_ += sizeof Bom;
    return true;
}

// CRLF, LF and a lone CR each end one line, inside a quoted field too.
void Csvlasare::raknaRad(char c)
{
    if (!radslutSett_ && (efterCR_ || c == '\n')) {
        radslut_ = !efterCR_ ? "\n" : c == '\n' ? "\r\n" : "\r";
        radslutSett_ = true;
    }
    if (c == '\n' && !efterCR_) ++rad_;
    if (c == '\r') ++rad_;
    efterCR_ = c == '\r';
}

bool Csvlasare::ta(char& c)
{
    c = buf_[borjan_++];
    ++taget_;
    if (!utf8_.ta(static_cast<unsigned char>(c))) {
        fel_ = "Rad " + std::to_string(rad_) + " är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8.";
        return false;
    }
    raknaRad(c);
    return true;
}

// Plain ASCII that neither ends the field nor a line passes every check of ta() unchanged, so
// a run of it within the buffer and the row's bound is taken at once.
void Csvlasare::taLopande(Lastrad& rad, std::string& falt, bool citerad)
{
    const std::size_t radlangd = taget_ - radstart_;
    if (rad.forLang || efterCR_ || utf8_.mittITecken() || radlangd >= Storsta_Rad) return;
    const std::size_t slut = borjan_ + std::min(slut_ - borjan_, Storsta_Rad - radlangd);
    const char stopp = citerad ? '"' : ';';
    std::size_t i = borjan_;
    while (i < slut) {
        const char c = buf_[i];
        if (static_cast<unsigned char>(c) >= 0x80 || c == stopp || c == '\n' || c == '\r') break;
        ++i;
    }
    falt.append(buf_ + borjan_, i - borjan_);
    taget_ += i - borjan_;
    borjan_ = i;
}

bool Csvlasare::overGransen(Lastrad& rad)
{
    if (taget_ - radstart_ <= Storsta_Rad) return false;
    rad.forLang = true;
    // A heading is needed whole, and one that never ends (a device of endless bytes) must
    // not be read for ever.
    if (lasta_ > 0) return false;
    if (fel_.empty()) fel_ = "Rubrikraden är längre än " + std::to_string(Storsta_Rad >> 20) + " MB.";
    return true;
}

bool Csvlasare::spara(Lastrad& rad, std::string& falt, char c)
{
    if (overGransen(rad)) return false;
    if (!rad.forLang || hela_) falt += c;
    return true;
}

// A quote after the closing one, or inside a field that began without one, is kept as it is.
Csvlasare::Faltslut Csvlasare::lasFalt(Lastrad& rad, std::string& falt)
{
    char c = 0;
    if (titta() && buf_[borjan_] == '"') {
        const std::size_t startrad = rad_;
        if (!ta(c)) return Faltslut::Fel;
        for (;;) {
            taLopande(rad, falt, true);
            if (!titta()) {
                if (fel_.empty())
                    fel_ = "Citattecknet som börjar på rad " + std::to_string(startrad) + " avslutas aldrig.";
                return Faltslut::Fel;
            }
            if (!ta(c)) return Faltslut::Fel;
            if (c != '"') {
                if (!spara(rad, falt, c)) return Faltslut::Fel;
                continue;
            }
            if (!titta() || buf_[borjan_] != '"') break;
            if (!ta(c) || !spara(rad, falt, c)) return Faltslut::Fel;
        }
    }
    for (;;) {
        taLopande(rad, falt, false);
        if (!titta()) return fel_.empty() ? Faltslut::Slut : Faltslut::Fel;
        if (!ta(c)) return Faltslut::Fel;
        if (c == ';') return Faltslut::Semikolon;
        if (c == '\n') return Faltslut::Radslut;
        if (c == '\r') {
            if (titta() && buf_[borjan_] == '\n') return ta(c) ? Faltslut::Radslut : Faltslut::Fel;
            if (!fel_.empty()) return Faltslut::Fel;
            if (!radslutSett_) {
                radslut_ = "\r";
                radslutSett_ = true;
            }
            return Faltslut::Radslut;
        }
        if (!spara(rad, falt, c)) return Faltslut::Fel;
    }
}

bool Csvlasare::nasta(Lastrad& rad)
{
    if (!startad_) {
        startad_ = true;
        if (!lasBom()) return false;
    }
    // The fields' strings are kept from the row before, so that their room is used again.
    std::size_t n = 0;
    rad.forLang = false;
    rad.inom = 0;
    rad.rad = rad_;
    if (!titta()) {
        rad.falt.clear();
        return false;
    }
    radstart_ = taget_;
    for (;;) {
        if (n == rad.falt.size()) rad.falt.emplace_back();
        std::string& falt = rad.falt[n];
        falt.clear();
        const Faltslut slut = lasFalt(rad, falt);
        const bool fel = slut == Faltslut::Fel || overGransen(rad);
        if (!fel) {
            if (!rad.forLang) ++rad.inom;
            if (!rad.forLang || hela_) ++n;
            if (slut == Faltslut::Semikolon) continue;
        }
        rad.falt.resize(n);
        if (fel) return false;
        ++lasta_;
        return true;
    }
}

}  // namespace dim
