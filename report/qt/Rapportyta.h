#pragma once
// The review window's client area: it paints the recorded report again whenever it is
// exposed, so the content survives being covered.

#include "report/Inspelning.h"

#include <QWidget>

namespace dim {

class Rapportyta : public QWidget {
public:
    // bredd, hojd: the client area in twips.
    Rapportyta(int bredd, int hojd, QWidget* forelder);

    // What was drawn, for the next paint; clear it and draw on it, then update().
    Inspelning& inspelning() { return inspelning_; }
    // The line height of the window's font, which the recording must advance by.
    int radhojd();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Inspelning inspelning_;
};

}  // namespace dim
