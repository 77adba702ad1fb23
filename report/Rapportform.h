#pragma once
// Where the review window and the page differ. One report routine draws both; these are
// its only differences.

namespace dim {

struct Rapportform {
    // Added to every x of the sketch, and the x of every line of text that is not blank.
    int marginal;
    // The y of the device value and of the cable designation beside the sketch.
    int vardeY;
    int beteckningY;

    static constexpr Rapportform Skarm() { return {500, 100, 200}; }
    // The page has a margin of its own around the coordinates' origin.
    static constexpr Rapportform Papper() { return {0, 70, 170}; }
};

// Where the report lines begin, below the sketch.
inline constexpr int Rapportrader_Y = 700;

}  // namespace dim
