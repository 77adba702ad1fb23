#pragma once
// The window model in the cases that the benchmarks measure.

#include "window/NyOverlast.h"
#include "window/Tjanster.h"

#include <memory>

namespace dim::bench {

struct Inga_Tjanster : Hjalpvisare, Avslutare {
    void Oppna_Hjalp() override {}
    void Avsluta() override {}
};

// A window model after its start-up: one multi-core Cu PVC cable of 25 mm² on one ladder.
std::unique_ptr<NyOverlast> Startfallet();

// Every installation box that can apply to a multi-core cable ticked, six cables grouped on
// three trays and three ladders, four in ground and four ducts in ground, with spacing.
std::unique_ptr<NyOverlast> Tungt_Fall();

// The heavy case on page 1 with a setting of 2000 A per cable, which no standard area
// meets, so that the area search tries every area of its range.
std::unique_ptr<NyOverlast> Tungt_Fall_Sida1();

}  // namespace dim::bench
