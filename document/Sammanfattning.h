#pragma once
// The columns that show an installation at a glance on the summary page of the printout: the
// name, the cable and the device as the list window shows them, Ik3 max at the start and Ik1
// at the end, and with a length the three verdicts, the row's own voltage drop and the drop from the
// point of connection, the breaking capacity and the selectivity with the feeder's device,
// each as the row's inputs and results write it.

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
