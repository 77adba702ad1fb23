#pragma once
// The text of a number box together with the number Las_Tal reads from it. The text is read
// when it is set, so a calculation that reads the same box in every pass of a search reads
// the number, not the text again. Las_Tal of it gives that number.

#include "common/LasTal.h"

#include <string>
#include <utility>

namespace dim {

class Rutatext {
public:
    Rutatext() = default;
    Rutatext(std::string text) : text_(std::move(text)), tal_(Las_Tal(text_)) {}
    Rutatext(const char* text) : Rutatext(std::string(text ? text : "")) {}

    const std::string& text() const { return text_; }
    double tal() const { return tal_; }

    // The number follows from the text.
    friend bool operator==(const Rutatext& a, const Rutatext& b) { return a.text_ == b.text_; }

private:
    std::string text_;
    double tal_ = 0.0;
};

inline double Las_Tal(const Rutatext& ruta) { return ruta.tal(); }

}  // namespace dim
