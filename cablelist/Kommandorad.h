#pragma once
// The program's command line, decided before any window or toolkit exists, so that the
// cable-list mode runs without a display.

#include <iosfwd>
#include <optional>

namespace dim {

inline constexpr int Status_Klar = 0;    // every row sized, or the help shown
inline constexpr int Status_Radfel = 1;  // some row carries an error text
inline constexpr int Status_Fel = 2;     // bad command line, or a file that cannot be read or written

// The exit status of a command-line run, or nothing when the program is to open its
// window: no option of its own was given (the toolkit's options pass on to the toolkit).
std::optional<int> Kor_Kommandorad(int argc, const char* const* argv, std::ostream& ut, std::ostream& fel);

}  // namespace dim
