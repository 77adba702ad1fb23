#include "app/Programikon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace dim {

QIcon Programikon()
{
    QIcon ikon;
    for (int i = 0; i < Antal_Ikonbilder; ++i) {
        const Ikonbild& b = Ikonbilder[i];
        // The image reads the built-in pixels where they lie; the pixmap takes its own copy.
        const QImage bild(reinterpret_cast<const uchar*>(b.punkt), b.storlek, b.storlek,
                          QImage::Format_ARGB32_Premultiplied);
        ikon.addPixmap(QPixmap::fromImage(bild));
    }
    return ikon;
}

}  // namespace dim
