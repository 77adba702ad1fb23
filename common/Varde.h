#pragma once
// A value of any kind: empty, 16-bit integer, 32-bit float, 64-bit float or text.
// It keeps the kind it was given, because later formatting depends on it (7 significant
// digits for a 32-bit float, 15 for a 64-bit one) and a factor "not computed" is the
// 16-bit integer 1. Arithmetic and comparisons use the numeric value.

#include <cstdint>
#include <string>
#include <variant>

namespace dim {

class Varde {
public:
    enum class Slag { Tom, Heltal16, Flyt32, Flyt64, Text };

    Varde() = default;
    Varde(std::int16_t v) : v_(v) {}
    Varde(float v) : v_(v) {}
    Varde(double v) : v_(v) {}
    Varde(std::string v) : v_(std::move(v)) {}
    Varde(const char* v) : v_(std::string(v)) {}
    // Whole-number literals become 16-bit integers, as whole coefficients are stored.
    Varde(int v) : v_(static_cast<std::int16_t>(v)) {}

    Slag slag() const { return static_cast<Slag>(v_.index()); }
    bool arTom() const { return slag() == Slag::Tom; }
    bool arText() const { return slag() == Slag::Text; }

    // Numeric value; empty reads as 0, text is read leniently with a decimal comma or point.
    double tal() const;
    const std::string& text() const;  // only meaningful for text values

    float somFlyt32() const { return static_cast<float>(tal()); }

    friend bool operator==(const Varde& a, const Varde& b) { return a.tal() == b.tal(); }
    friend auto operator<=>(const Varde& a, const Varde& b) { return a.tal() <=> b.tal(); }
    friend double operator*(const Varde& a, const Varde& b) { return a.tal() * b.tal(); }

    bool sammaSlagOchVarde(const Varde& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, std::int16_t, float, double, std::string> v_;
};

}  // namespace dim
