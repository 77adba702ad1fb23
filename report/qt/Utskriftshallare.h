#pragma once
// Holds the main window's review window (Utskrift): makes it the first time Granska or
// SkrivUt needs it, hands it out, and keeps it until the main window goes.

#include "report/qt/Utskrift.h"
#include "window/Tjanster.h"

#include <QPointer>

class QWidget;

namespace dim {

class NyOverlast;

class Utskriftshallare : public Granskare {
public:
    // agare: the main window, which the review window stays with and goes with. Without
    // one, this owns the window.
    Utskriftshallare(NyOverlast& f, QWidget* agare);
    ~Utskriftshallare() override;
    Utskriftshallare(const Utskriftshallare&) = delete;
    Utskriftshallare& operator=(const Utskriftshallare&) = delete;

    void Granska() override;
    void Skriv_Ut() override;
    void Berakning_Klar() override;

    // The window, created now if it does not exist yet; it is not shown by this.
    Utskrift* fonster();
    // Without creating it.
    Utskrift* finns() const { return fonster_; }

private:
    NyOverlast& f_;
    QWidget* agare_;
    QPointer<Utskrift> fonster_;
};

}  // namespace dim
