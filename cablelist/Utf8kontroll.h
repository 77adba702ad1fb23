#pragma once
// UTF-8 checked a byte at a time, as a strict reader sees it: overlong forms, surrogates and
// values above U+10FFFF are broken, and so is a text that ends inside a character.

namespace dim {

class Utf8kontroll {
public:
    // False at a byte that cannot stand where it stands.
    bool ta(unsigned char c)
    {
        if (kvar_ > 0) {
            if (c < lag_ || c > hog_) return false;
            --kvar_;
            lag_ = 0x80;
            hog_ = 0xBF;
            return true;
        }
        if (c < 0x80) return true;
        if (c >= 0xC2 && c <= 0xDF) {
            kvar_ = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            kvar_ = 2;
            if (c == 0xE0) lag_ = 0xA0;
            if (c == 0xED) hog_ = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            kvar_ = 3;
            if (c == 0xF0) lag_ = 0x90;
            if (c == 0xF4) hog_ = 0x8F;
        } else {
            return false;
        }
        return true;
    }
    // Inside a character: the text may not end here.
    bool mittITecken() const { return kvar_ > 0; }

private:
    // Bytes still to come of the character, and the range of the next one.
    int kvar_ = 0;
    unsigned char lag_ = 0x80, hog_ = 0xBF;
};

}  // namespace dim
