#pragma once
// The drawing surface on a QPainter: the review window's client area or a printer's page.
// Twips become device pixels at the device's logical resolution. Lines and text are black;
// text is in the painter's font, its top at the text position.

#include "report/Rityta.h"

#include <QColor>

class QFont;
class QPaintDevice;
class QPainter;
class QPoint;

namespace dim {

class Malaryta : public Rityta {
public:
    // bakgrund: what clearing fills the device with. origo: where the coordinates' (0, 0)
    // lies, in twips from the top left of the painter's device.
    Malaryta(QPainter& p, const QColor& bakgrund, Punkt origo = {});

    void Rensa() override;
    void Linje(Punkt fran, Punkt till) override;
    void Rektangel(Punkt horn, Punkt motsatt) override;
    void Satt_Position(Punkt p) override { position_ = p; }
    Punkt Position() const override { return position_; }
    void Skriv_Rad(const std::string& text) override;

    // One line of this font on this device, in twips.
    static int Radhojd(const QFont& font, QPaintDevice* enhet);
    // A length in twips as device pixels at the device's logical resolution.
    static int Pixlar(int twips, int dpi);

private:
    QPoint enhet(Punkt p) const;

    QPainter& p_;
    QColor bakgrund_;
    Punkt origo_;
    int dpiX_, dpiY_;
    int radhojd_;
    Punkt position_;
};

}  // namespace dim
