#pragma once
// One case for the three conditions beside overload: the cable as sized, its device, and
// the inputs with every default already in place. Plain numbers, in A, m, mm², s and %.

#include <optional>

namespace dim {

enum class Ledarmetall { Cu, Al };
enum class Villkorsisolering { PVC, PEX_EPR, Mineral_70, Mineral_105 };
// MCCB and Effektbrytare follow one rule and share Effektbrytare.
enum class Villkorsskydd { Individuell_Sakring, Gemensam_Sakring, Dvargbrytare, Effektbrytare };
enum class Utlosningstid { Automatiskt, Kort, Lang };  // Kort 0,4 s, Lang 5 s
// What the cable feeds, which decides the automatic disconnection time.
enum class Kretstyp { Fast_Ansluten, Med_Uttag, Matande_Ledning };
enum class Brytarkarakteristik { B, C, D };

struct Villkorsfall {
    double Langd = 0;       // L
    int Fasfaktor = 1;      // b: 1 three-phase, 2 single-phase
    double Belastning = 0;  // Ib, all parallel cables together
    double Cosfi = 0.8;
    std::optional<double> Ik1;  // at the start of the cable; none: no disconnection or short-circuit check
    Kretstyp Krets = Kretstyp::Fast_Ansluten;
    Utlosningstid Tid = Utlosningstid::Automatiskt;
    Brytarkarakteristik Karakteristik = Brytarkarakteristik::C;
    double Momentan = 0;        // Ii, breakers of Effektbrytare kind only
    std::optional<double> I2t;  // the maker's let-through, A²s
    double MaxFall = 4;

    double Area = 0;     // S, each phase conductor
    double Area_PE = 0;  // S_PE
    Ledarmetall Fas = Ledarmetall::Cu;
    Ledarmetall PE = Ledarmetall::Cu;
    Villkorsisolering Isolering = Villkorsisolering::PVC;
    double Parallella = 1;  // N, at least 1
    Villkorsskydd Skydd = Villkorsskydd::Gemensam_Sakring;
    double Skyddsvarde = 0;  // In: per cable for individual fuses, the whole for the rest
    // The largest device value that the sizing allows, in the unit of Skyddsvarde; none where
    // the device is the sizing's own, which then meets the overload condition by itself.
    std::optional<double> Tillatet;
    // The device is the setting typed for the area to be sized for, not the largest allowed.
    bool Installning = false;

    friend bool operator==(const Villkorsfall&, const Villkorsfall&) = default;
};

}  // namespace dim
