#pragma once
// The main window's review window, created the first time it is needed and then kept
// until the main window goes.

#include "report/qt/Utskrift.h"
#include "window/Tjanster.h"

#include <QPointer>

class QWidget;

namespace dim {

class NyOverlast;

class Granskningsfonster : public Granskare {
public:
    // agare: the main window, which the review window stays with and goes with. Without
    // one, this owns the window.
    Granskningsfonster(NyOverlast& f, QWidget* agare);
    ~Granskningsfonster() override;
    Granskningsfonster(const Granskningsfonster&) = delete;
    Granskningsfonster& operator=(const Granskningsfonster&) = delete;

    void Granska() override;
    void Skriv_Ut() override;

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
