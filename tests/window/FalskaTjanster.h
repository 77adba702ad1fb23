#pragma once
// Help and exit services that only count their calls, for tests of the window model and of
// its presentation.

#include "window/Tjanster.h"

namespace dim::test {

struct FalskHjalp : Hjalpvisare {
    int anrop = 0;
    Hjalpsida sida = Hjalpsida::Start;  // the page of the last call
    void Oppna_Hjalp() override
    {
        ++anrop;
        sida = Hjalpsida::Start;
    }
    void Oppna_Hjalpsida(Hjalpsida s) override
    {
        ++anrop;
        sida = s;
    }
};

struct FalskAvslutare : Avslutare {
    int anrop = 0;
    void Avsluta() override { ++anrop; }
};

}  // namespace dim::test
