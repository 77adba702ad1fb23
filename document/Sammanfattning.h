#pragma once
// The columns that show a list at a glance, in the list window and on the summary page of
// the printout: the name, the cable and its area, the method, the current value, the device
// setting, and with a length the three verdicts and the voltage drop, each as the row's
// inputs and results write it.

#include <functional>
#include <string>
#include <vector>

namespace dim {

class Kabelprojekt;
struct Projektrad;

struct Sammanfattningskolumn {
    std::string rubrik;
    std::function<std::string(const Projektrad&)> text;
};

// The texts stay empty for a blank row and for one that the file could not read.
std::vector<Sammanfattningskolumn> Sammanfattning(const Kabelprojekt& projekt);

}  // namespace dim
