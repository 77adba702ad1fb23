#pragma once
// The surface the result report draws on: the review window's client area or a page.
// Positions are in twips (1/1440 inch) from the top-left corner, y downwards. Text goes
// where the text position stands, and printing a line moves the position to the start of
// the next one, one line height of the surface's font down.

#include <ostream>
#include <string>

namespace dim {

struct Punkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Punkt& p) { return os << '(' << p.x << ", " << p.y << ')'; }
};

class Rityta {
public:
    virtual ~Rityta() = default;

    // Clears everything drawn and puts the text position at the top left.
    virtual void Rensa() = 0;
    // Lines and outlines are one pixel wide, in black.
    virtual void Linje(Punkt fran, Punkt till) = 0;
    // The outline of the rectangle with these two opposite corners.
    virtual void Rektangel(Punkt horn, Punkt motsatt) = 0;
    virtual void Satt_Position(Punkt p) = 0;
    virtual Punkt Position() const = 0;
    // Prints the text with its top at the text position; the position then stands at x 0
    // of the next line.
    virtual void Skriv_Rad(const std::string& text) = 0;
};

}  // namespace dim
