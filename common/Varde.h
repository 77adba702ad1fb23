#pragma once
// A value of any kind: empty, 16-bit integer, 32-bit float, 64-bit float or text.
// It keeps the kind it was given, because later formatting depends on it (7 significant
// digits for a 32-bit float, 15 for a 64-bit one) and a factor "not computed" is the
// 16-bit integer 1. Arithmetic and comparisons use the numeric value.
//
// Every numeric kind is held as a 64-bit float, which holds each 16-bit integer and 32-bit
// float exactly, so reading the number of a value is one load; only text is read through
// Las_Tal. The calculation reads and writes these values at every step.

#include <cstdint>
#include <memory>
#include <string>

namespace dim {

class Varde {
public:
    enum class Slag { Tom, Heltal16, Flyt32, Flyt64, Text };

    Varde() = default;
    Varde(std::int16_t v) : slag_(Slag::Heltal16), tal_(v) {}
    Varde(float v) : slag_(Slag::Flyt32), tal_(v) {}
    Varde(double v) : slag_(Slag::Flyt64), tal_(v) {}
    Varde(std::string v) : slag_(Slag::Text), text_(std::make_unique<std::string>(std::move(v))) {}
    Varde(const char* v) : Varde(std::string(v)) {}
    // Whole-number literals become 16-bit integers, as whole coefficients are stored.
    Varde(int v) : Varde(static_cast<std::int16_t>(v)) {}

    Varde(const Varde& o)
        : slag_(o.slag_), tal_(o.tal_), text_(o.text_ ? std::make_unique<std::string>(*o.text_) : nullptr)
    {
    }
    Varde(Varde&&) noexcept = default;
    Varde& operator=(const Varde& o)
    {
        if (this != &o) {
            slag_ = o.slag_;
            tal_ = o.tal_;
            if (o.text_)
                text_ = std::make_unique<std::string>(*o.text_);
            else
                text_.reset();
        }
        return *this;
    }
    Varde& operator=(Varde&&) noexcept = default;
    ~Varde() = default;

    Slag slag() const { return slag_; }
    bool arTom() const { return slag_ == Slag::Tom; }
    bool arText() const { return slag_ == Slag::Text; }

    // Numeric value; empty reads as 0, text is read leniently with a decimal comma or point.
    double tal() const { return slag_ == Slag::Text ? textensTal() : tal_; }
    const std::string& text() const;  // only meaningful for text values

    float somFlyt32() const { return static_cast<float>(tal()); }

    friend bool operator==(const Varde& a, const Varde& b) { return a.tal() == b.tal(); }
    friend auto operator<=>(const Varde& a, const Varde& b) { return a.tal() <=> b.tal(); }
    friend double operator*(const Varde& a, const Varde& b) { return a.tal() * b.tal(); }

    bool sammaSlagOchVarde(const Varde& o) const;

private:
    double textensTal() const;

    Slag slag_ = Slag::Tom;
    double tal_ = 0.0;                   // every kind but text
    std::unique_ptr<std::string> text_;  // text only
};

}  // namespace dim
