/*
 * Appends each cell's bytes to one text with its end offset, and cuts a row out again between
 * those ends.
 */
#include "document/Packaderader.h"

namespace dim {

void Packaderader::laggTill(const Lastrad& rad)
{
    rader_.push_back({slut_.size(), rad.falt.size(), rad.rad, rad.inom, rad.forLang});
    for (const std::string& falt : rad.falt) {
        text_ += falt;
        slut_.push_back(text_.size());
    }
}

void Packaderader::krymp()
{
    text_.shrink_to_fit();
    slut_.shrink_to_fit();
    rader_.shrink_to_fit();
}

Lastrad Packaderader::rad(std::size_t i) const
{
    const Rad& r = rader_.at(i);
    Lastrad ut;
    ut.rad = r.rad;
    ut.inom = r.inom;
    ut.forLang = r.forLang;
    ut.falt.reserve(r.antalFalt);
    // A cell starts where the one before it ended, even across rows. With ends 3, 3 and 7 the
    // second cell is empty and the third is bytes 3 to 6.
    std::size_t borjan = r.forstaFalt == 0 ? 0 : slut_[r.forstaFalt - 1];
    for (std::size_t k = r.forstaFalt; k < r.forstaFalt + r.antalFalt; ++k) {
        ut.falt.emplace_back(text_, borjan, slut_[k] - borjan);
        borjan = slut_[k];
    }
    return ut;
}

}  // namespace dim
