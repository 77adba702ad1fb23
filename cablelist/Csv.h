#pragma once
// The CSV dialect of a Swedish spreadsheet: ";" between fields, fields in double quotes
// where they hold ";", a quote or a line end (a quote inside doubled), UTF-8 with or without
// a byte order mark, and CRLF, LF or CR line ends. A text written back keeps the input's
// mark and line end, so the file opens as it did.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dim {

class Kalla;

using Csvrad = std::vector<std::string>;

struct Csvtext {
    std::vector<Csvrad> rader;
    bool bom = false;
    std::string radslut = "\r\n";
    // The rows (counted from 0) longer than the reader keeps, which hold only the fields
    // that ended within its bound.
    std::vector<std::size_t> forLanga;
};

struct Csvfel {
    std::string text;
};

// Reads a whole file's text. Fails on bytes that are not UTF-8 and on a quoted field that
// never ends, since either would turn the rest of the file into nonsense.
std::optional<Csvtext> Las_Csv(std::string_view text, Csvfel& fel);
// The same from a source read in pieces, each row bounded as the list mode bounds it.
std::optional<Csvtext> Las_Csv(Kalla& kalla, Csvfel& fel);

std::string Skriv_Csv(const Csvtext& csv);

// For a list written row by row: the mark that opens the text, and one row with its line end.
std::string_view Csv_Bom(bool bom);
void Skriv_Csvrad(std::string& ut, const Csvrad& rad, std::string_view radslut);
// One field, quoted where it must be; the ";" before it is the caller's.
void Skriv_Csvfalt(std::string& ut, std::string_view falt);

// The text with U+FFFD in place of every byte that is not part of a UTF-8 character, as the
// toolkit reads such bytes, so that what is written reads back.
std::string Som_Utf8(std::string_view text);

}  // namespace dim
