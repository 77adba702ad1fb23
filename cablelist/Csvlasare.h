#pragma once
// The list's rows one at a time, in the dialect of Csv.h, from a source of any length. The
// whole text must be UTF-8 and every quote must close, or the rows that follow would be
// nonsense: that is a fault of the file. A row longer than Storsta_Rad is a fault of that
// row only, read to its end without being kept (or kept whole, for a reader that holds the
// whole text anyway); the heading row longer than that is a fault of the file, found
// without reading further.

#include "cablelist/Csv.h"
#include "cablelist/Kalla.h"
#include "cablelist/Utf8kontroll.h"

#include <cstddef>
#include <string>

namespace dim {

inline constexpr std::size_t Storsta_Rad = std::size_t{1} << 20;

struct Lastrad {
    Csvrad falt;          // for a row that is too long, the fields that ended within the bound
    std::size_t rad = 0;  // the line it starts on, counted from 1
    bool forLang = false;
    std::size_t inom = 0;  // fields that ended within the bound
};

// The fault of a row longer than Storsta_Rad, of which falt fields ended within the bound.
std::string For_Lang_Rad(std::size_t falt);
// The same fault of a row kept whole, which is written back as it was read.
std::string For_Lang_Hel_Rad();

class Csvlasare {
public:
    // hela: a row past the bound keeps all its fields.
    explicit Csvlasare(Kalla& kalla, bool hela = false) : kalla_(kalla), hela_(hela) {}

    // The next row; false at the end of the text and at a fault, which fel() then names.
    bool nasta(Lastrad& rad);
    const std::string& fel() const { return fel_; }
    // Known once the first row is read.
    bool bom() const { return bom_; }
    const std::string& radslut() const { return radslut_; }

private:
    enum class Faltslut { Semikolon, Radslut, Slut, Fel };

    // Whether a byte is there to take.
    bool titta();
    // The next byte, checked and counted; false at a fault.
    bool ta(char& c);
    bool lasBom();
    // Ends the text: a fault where it ends inside a character.
    void vidSlut();
    void raknaRad(char c);
    void taLopande(Lastrad& rad, std::string& falt, bool citerad);
    // Marks a row past the bound; true where that is a fault of the file: the heading.
    bool overGransen(Lastrad& rad);
    bool spara(Lastrad& rad, std::string& falt, char c);
    Faltslut lasFalt(Lastrad& rad, std::string& falt);

    Kalla& kalla_;
    bool hela_ = false;
    char buf_[1 << 16];
    std::size_t borjan_ = 0, slut_ = 0;
    bool vidSlutet_ = false;
    bool startad_ = false;
    std::string fel_;
    bool bom_ = false;
    std::string radslut_ = "\r\n";
    bool radslutSett_ = false;
    bool efterCR_ = false;
    std::size_t rad_ = 1;
    std::size_t taget_ = 0, radstart_ = 0;
    std::size_t lasta_ = 0;  // rows read  // bytes taken, in all and where the row began
    Utf8kontroll utf8_;
};

}  // namespace dim
