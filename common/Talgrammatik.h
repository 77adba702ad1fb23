#pragma once
// One grammar for a written number, shared by every reader: the window's lenient reading
// (Las_Tal), the rule behind a box's red frame, the list's cells and the condition boxes.
// A scan reads the longest number at the start of a text and describes what it met; each
// form is a restriction of that one description, and every value comes from the same
// conversion, so two readers never disagree about the digits of a text they both take.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dim {

// The number at the start of a text as the scan met it. Blanks (space, tab, line feed) are
// skipped wherever they stand; a second decimal separator, or any other character, ends it.
struct Talbild {
    bool harSiffror = false;
    bool harTecken = false;  // a leading + or -
    char avgransare = '\0';  // the decimal ',' or '.', or none
    int heltalssiffror = 0;  // digits before the separator
    int decimaler = 0;       // digits after it
    char forstaSiffran = '\0';
    bool harExponent = false;   // e, E, d or D with digits
    bool blankInuti = false;    // a blank between the first and the last character read
    bool grupperad = false;     // integer digits grouped by U+00A0 or U+202F
    bool felGrupperad = false;  // such groups that are not threes after a first of 1 to 3
    bool helaTexten = false;    // nothing but blanks follows the number
    double varde = 0.0;         // 0 without digits; infinity past the largest double
};

// With `tusental`, U+00A0 or U+202F between integer digits is read as a group mark, as a
// Swedish spreadsheet writes "1 250"; without it (the window's reading) it ends the number.
Talbild Skanna_Tal(std::string_view text, bool tusental = false);

enum class Talform {
    // What a window's number box takes as typed: blanks anywhere, a sign, one decimal comma
    // or point, an exponent ("1 000,5", "-2,5e3"); nothing after the number.
    Ruta,
    // A plain decimal number, as a cell or a condition box holds it: a sign, digits grouped
    // in threes by U+00A0 or U+202F or not at all, one decimal comma or point, blanks only
    // around it; no exponent.
    Decimaltal,
};

// The finite value of a text that is wholly one number of the form, else none.
std::optional<double> Las_Strikt_Tal(std::string_view text, Talform form);

// A text that is a number with digits grouped in threes by U+00A0 or U+202F, with the group
// marks taken out ("1 250,5" gives "1250,5"); any other text as it is.
std::string Utan_Tusentalsmarken(std::string_view text);

// "1.000", "1,000", "12,500": one to three integer digits, the first not 0, and exactly
// three decimals. A spreadsheet may have meant the separator as a thousands separator.
bool Kan_Vara_Tusental(const Talbild& bild);

}  // namespace dim
