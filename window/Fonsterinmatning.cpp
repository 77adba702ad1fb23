#include "window/Fonsterinmatning.h"

#include "dimensioning/Inmatningsordning.h"
#include "window/Faltbindning.h"
#include "window/NyOverlast.h"

namespace dim {
namespace {

// The window's controls as where a row's inputs go.
class Fonstermal : public Inmatningsmal {
public:
    explicit Fonstermal(NyOverlast& f) : f_(f) {}

    void valj(int Kabelfall::*falt, int index) override { Satt_Val(f_, falt, index); }
    // Typed, then left: leaving runs the refill rule of the count boxes.
    void skriv(std::string Kabelfall::*falt, const std::string& text) override
    {
        Textruta& ruta = Textruta_For(f_, falt);
        ruta.setText(text);
        if (!text.empty()) ruta.tappaFokus();
    }
    void kryssa(Forlaggningsruta ruta, int varde) override { Kryssruta_For(f_, ruta).setVarde(varde); }
    void villkor(int Kabelfall::*falt, int index) override { valj(falt, index); }
    void villkor(std::string Kabelfall::*falt, const std::string& text) override { skriv(falt, text); }

private:
    NyOverlast& f_;
};

}  // namespace

void Tillampa(const Radval& val, NyOverlast& f)
{
    Fonstermal mal(f);
    Ange_Radval(val, mal);
}

// The window's case read as a row: one reading of the controls, shared with the document.
Radval Las_Radval(const NyOverlast& f) { return Radval_For(f.Las_Kabelfall()); }

std::vector<Kontroll*> Indatakontroller(NyOverlast& f)
{
    std::vector<Kontroll*> ut;
    for (const Kabelfalt& falt : Kabelfalten)
        for (Kontroll* k : Kontroller_For(f, falt)) ut.push_back(k);
    return ut;
}

}  // namespace dim
