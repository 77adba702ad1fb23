#pragma once
// The menu entry's icon, drawn when the program was built, one image per size a desktop
// asks a window for: pixels ready to show, with nothing to decode at start.

class QIcon;

namespace dim {

struct Ikonbild {
    int storlek;                // width and height in pixels
    const unsigned int* punkt;  // storlek × storlek pixels, premultiplied ARGB, row by row
};

extern const Ikonbild Ikonbilder[];
extern const int Antal_Ikonbilder;

QIcon Programikon();

}  // namespace dim
