#pragma once
// The window model as the window of the open list's selected row.

#include "window/Fallfonster.h"

namespace dim {

class NyOverlast;

class Modellfonster : public Fallfonster {
public:
    explicit Modellfonster(NyOverlast& f) : f_(f) {}

    Kabelfall Las_Kabelfall() const override;
    void Visa_Fall(const Kabelfall& start, const Kabelfall& fall) override;
    std::vector<Bevakning> Bevaka_Indata(std::function<void(const Kontroll*)> hor) override;
    void Visa_Natet(std::function<Natuppgifter(char decimaltecken)> kalla) override;
    void Natet_Andrat() override;

private:
    NyOverlast& f_;
};

}  // namespace dim
