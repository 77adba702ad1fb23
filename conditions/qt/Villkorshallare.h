#pragma once
// Holds the conditions window: makes it the first time Villkor needs it, and keeps it until
// the main window goes. A window never opened follows nothing.

#include "conditions/qt/Villkorsfonster.h"
#include "window/Tjanster.h"

#include <QPointer>

namespace dim {

class NyOverlast;

class Villkorshallare : public Villkorsvisare {
public:
    // agare: the main window, which the conditions window stays with and goes with.
    Villkorshallare(NyOverlast& f, QWidget* agare);
    ~Villkorshallare() override;
    Villkorshallare(const Villkorshallare&) = delete;
    Villkorshallare& operator=(const Villkorshallare&) = delete;

    void Visa_Villkor() override;
    void Fallet_Andrat() override;

    Villkorsfonster* fonster();
    Villkorsfonster* finns() const { return fonster_; }

private:
    NyOverlast& f_;
    QWidget* agare_;
    QPointer<Villkorsfonster> fonster_;
};

}  // namespace dim
