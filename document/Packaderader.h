#pragma once
// The rows of a file as read, packed while the whole file is read before its widest row is
// known: each cell's bytes one after another in one text, and where each ends. A row then
// costs its bytes and a few numbers, not a string for every cell, so that the rows as read
// and the document's rows fit in memory beside each other.

#include "cablelist/Csvlasare.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dim {

class Packaderader {
public:
    void laggTill(const Lastrad& rad);
    // Gives back the room kept for rows still to come.
    void krymp();
    std::size_t antal() const { return rader_.size(); }
    // The row as it was added.
    Lastrad rad(std::size_t i) const;

private:
    struct Rad {
        std::size_t forstaFalt;  // in slut_
        std::size_t antalFalt;
        std::size_t rad;
        std::size_t inom;
        bool forLang;
    };
    std::string text_;
    std::vector<std::size_t> slut_;  // where each cell ends in text_
    std::vector<Rad> rader_;
};

}  // namespace dim
