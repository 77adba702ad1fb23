#pragma once
// The review window's client area: it paints the recorded report again whenever it is
// exposed, so the content survives being covered. The report's places were laid out for a
// narrow 8-point sans font, which it is drawn in; the area is at least its designed size
// and grows to the report's widest line and lowest line, each with the left margin again.

#include "report/Inspelning.h"

#include <QFont>
#include <QWidget>

namespace dim {

class Rapportyta : public QWidget {
public:
    // bredd, hojd: the least client area in twips.
    Rapportyta(int bredd, int hojd, QWidget* forelder);

    // What was drawn, for the next paint; clear it and draw on it, then visa().
    Inspelning& inspelning() { return inspelning_; }
    const Inspelning& inspelning() const { return inspelning_; }
    // The line height of the report's font, which the recording must advance by.
    int radhojd();
    // Takes the size of what was drawn and paints it.
    void visa();

    // What the recording covers, in twips: every text's right end and foot, every line's ends.
    QSize omfang() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int minBredd_, minHojd_;
    Inspelning inspelning_;
};

// Liberation Sans at 8 pt: the metrics of the font the report's places were made for.
QFont Rapporttypsnitt();

}  // namespace dim
