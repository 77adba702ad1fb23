#pragma once
// The columns of the list window, as one table: what a designer checks of each circuit at a
// glance. The row that feeds it, the cable with its parallel count ("2 × 95 mm² Al/Al PEX/EPR
// Enledare triangel"), the total current as the main window shows it, the load a board
// feeds, the device as chosen, the length and Ik1 at the end, every verdict, the note and
// the error. A column of an input is a field of the case (records/Kabelfalt.h): its heading
// is the field's, and its cell is read and written as the document's cell of that field;
// the name and the note are the row's own. Each text is the row's inputs and results as
// written; none is read back as a number.

#include "records/Kabelfalt.h"

#include <span>
#include <string>
#include <string_view>

namespace dim {

class Kabelprojekt;
class Listtrad;
struct Projektrad;
struct Villkorstexter;

// One row as a column reads it, with the tree it stands in.
struct Listcell {
    const Kabelprojekt& projekt;
    const Listtrad& trad;
    int i;
    const Projektrad& rad;
};

// How a cell is edited in place.
enum class Listredigering {
    Ingen,
    Text,    // typed
    Matare,  // typed, or chosen among the other rows' names
};

struct Listkolumn {
    std::string_view rubrik;
    std::string (*text)(const Listkolumn& kolumn, const Listcell& cell) = nullptr;
    // The field of the case it shows and edits; its cell is the document's cell of that
    // field, editable where the document has the column.
    const Kabelfalt* falt = nullptr;
    // The row's own text it shows and edits: the name or the note.
    std::string Projektrad::*radtext = nullptr;
    // The figure or verdict of the conditions it shows.
    std::string Villkorstexter::*villkor = nullptr;
    // After a figure that is there: " m".
    std::string_view enhet = {};
    // A text that fails, shown in the failing colour.
    bool (*underkand)(std::string_view text) = nullptr;
    Listredigering redigering = Listredigering::Ingen;
    // What a cell with a text explains when pointed at.
    std::string_view forklaring = {};
    // Of the installation's tree, explained on its help page.
    bool natet = false;
};

// The sum of what a sub-board feeds, beside the current of its own cable.
inline constexpr std::string_view Kolumn_Matad_Belastning = "Matad belastning";
// A verdict that fails.
inline constexpr std::string_view Underkant = "nej";
inline constexpr std::string_view Ej_Selektivt = "Ej selektivt";

// The cable with its parallel count, "2 × 95 mm² Al/Al PEX/EPR Enledare triangel": on the
// area page the area found, on the current page the area typed. Empty for a blank row and
// for one the file could not read.
std::string Kabeltext(const Projektrad& rad);

// The device as chosen, with its type: on the area page the setting typed ("10 A
// Dvärgbrytare"), on the current page the device chosen in `Vald` where one is given ("63 A
// per kabel Individuell säkring" for a fuse on each of several cables), else the setting
// found for the cable ("Max säkr =  63 A Individuell säkring"). Empty as Kabeltext.
std::string Skyddstext(const Projektrad& rad);

// In the window's order. The texts of a result stay empty for a blank row and for one the
// file could not read; the name, the feeder, the note and the error are shown on every row.
std::span<const Listkolumn> Listkolumner();

}  // namespace dim
