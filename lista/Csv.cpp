#include "lista/Csv.h"

namespace dim {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// Length of the UTF-8 sequence that starts at s[i], or 0 where it is not one: overlong
// forms, surrogates and values above U+10FFFF count as broken, as a strict reader sees them.
std::size_t Utf8_Langd(std::string_view s, std::size_t i)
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

// 1-based line of the first broken byte, or 0 when the text is UTF-8 throughout.
std::size_t Forsta_Trasiga_Rad(std::string_view s)
{
    std::size_t rad = 1;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8_Langd(s, i);
        if (n == 0) return rad;
        if (s[i] == '\n') ++rad;
        i += n;
    }
    return 0;
}

std::string Radslut_I(std::string_view s)
{
    const std::size_t i = s.find_first_of("\r\n");
    if (i == std::string_view::npos) return "\r\n";
    if (s[i] == '\n') return "\n";
    return i + 1 < s.size() && s[i + 1] == '\n' ? "\r\n" : "\r";
}

class Lasare {
public:
    explicit Lasare(std::string_view s) : s_(s) {}

    bool las(std::vector<Csvrad>& rader, Csvfel& fel)
    {
        while (i_ < s_.size()) {
            Csvrad rad;
            if (!lasRad(rad, fel)) return false;
            rader.push_back(std::move(rad));
        }
        return true;
    }

private:
    bool lasRad(Csvrad& rad, Csvfel& fel)
    {
        for (;;) {
            std::string falt;
            if (i_ < s_.size() && s_[i_] == '"') {
                if (!lasCiterat(falt, fel)) return false;
            }
            lasOciterat(falt);
            rad.push_back(std::move(falt));
            if (i_ >= s_.size()) return true;
            const char c = s_[i_++];
            if (c == ';') continue;
            if (c == '\r' && i_ < s_.size() && s_[i_] == '\n') ++i_;
            ++rad_;
            return true;
        }
    }

    bool lasCiterat(std::string& falt, Csvfel& fel)
    {
        const std::size_t startrad = rad_;
        ++i_;
        for (; i_ < s_.size(); ++i_) {
            const char c = s_[i_];
            if (c == '\n' || (c == '\r' && (i_ + 1 >= s_.size() || s_[i_ + 1] != '\n'))) ++rad_;
            if (c != '"') {
                falt += c;
                continue;
            }
            if (i_ + 1 < s_.size() && s_[i_ + 1] == '"') {
                falt += '"';
                ++i_;
                continue;
            }
            ++i_;
            return true;
        }
        fel.text = "Citattecknet som börjar på rad " + std::to_string(startrad) + " avslutas aldrig.";
        return false;
    }

    // Up to the next separator or line end; a quote after the closing one is kept as it is.
    void lasOciterat(std::string& falt)
    {
        while (i_ < s_.size() && s_[i_] != ';' && s_[i_] != '\r' && s_[i_] != '\n') falt += s_[i_++];
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::size_t rad_ = 1;
};

bool Maste_Citeras(const std::string& falt) { return falt.find_first_of(";\"\r\n") != std::string::npos; }

void Skriv_Falt(std::string& ut, const std::string& falt)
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

}  // namespace

std::optional<Csvtext> Las_Csv(std::string_view text, Csvfel& fel)
{
    Csvtext csv;
    csv.bom = text.substr(0, Bom.size()) == Bom;
    if (csv.bom) text.remove_prefix(Bom.size());
    if (const std::size_t rad = Forsta_Trasiga_Rad(text)) {
        fel.text = "Rad " + std::to_string(rad) + " är inte UTF-8; spara listan som CSV med teckenkodningen UTF-8.";
        return std::nullopt;
    }
    csv.radslut = Radslut_I(text);
    if (!Lasare(text).las(csv.rader, fel)) return std::nullopt;
    return csv;
}

std::string Skriv_Csv(const Csvtext& csv)
{
    std::string ut;
    if (csv.bom) ut += Bom;
    for (const Csvrad& rad : csv.rader) {
        for (std::size_t k = 0; k < rad.size(); ++k) {
            if (k > 0) ut += ';';
            Skriv_Falt(ut, rad[k]);
        }
        ut += csv.radslut;
    }
    return ut;
}

}  // namespace dim
