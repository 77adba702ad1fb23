#pragma once
// The encodings a Swedish spreadsheet saves a list in. UTF-8 is the list's own. A file that is
// not UTF-8 is what "CSV (semikolonavgränsad)" saves on Windows, Windows-1252, when every one
// of its bytes is defined there; it is read so, as UTF-8 with a byte order mark, which the
// same spreadsheet opens correctly once it is saved back. A text that merely ends inside a
// UTF-8 character is a cut UTF-8 file, not another encoding, and UTF-16 ("Unicode-text") is
// refused with the way to save it as UTF-8.

#include "cablelist/Kalla.h"

#include <optional>
#include <string>

namespace dim {

enum class Teckenkodning { Utf8, Windows1252 };

// Said once where a list was read as Windows-1252.
inline constexpr const char* Last_Som_Windows1252 = "Filen lästes som Windows-1252 och sparas som UTF-8.";

// Reads the whole source once and goes back to its start. None, with the message in fel, for
// UTF-16 or a source that cannot be read; UTF-8 also for a text that is neither, which the
// list's reader then refuses at the line of its first fault.
std::optional<Teckenkodning> Avgor_Teckenkodning(Kalla& kalla, std::string& fel);

// A Windows-1252 source as UTF-8, beginning with a byte order mark.
class Windows1252kalla : public Kalla {
public:
    explicit Windows1252kalla(Kalla& kalla) : kalla_(kalla) {}
    std::optional<std::size_t> las(char* buf, std::size_t n, std::string& fel) override;
    bool tillbaka(std::string& fel) override;

private:
    Kalla& kalla_;
    std::string kvar_;  // converted, not yet handed out
    bool borjat_ = false;
};

// Where the source is Windows-1252, the source as UTF-8; otherwise the source itself.
class Kodadkalla : public Kalla {
public:
    Kodadkalla(Kalla& kalla, Teckenkodning kodning) : kalla_(kalla), omkodad_(kalla), kodning_(kodning) {}
    std::optional<std::size_t> las(char* buf, std::size_t n, std::string& fel) override
    {
        return kodning_ == Teckenkodning::Windows1252 ? omkodad_.las(buf, n, fel) : kalla_.las(buf, n, fel);
    }
    bool tillbaka(std::string& fel) override
    {
        return kodning_ == Teckenkodning::Windows1252 ? omkodad_.tillbaka(fel) : kalla_.tillbaka(fel);
    }

private:
    Kalla& kalla_;
    Windows1252kalla omkodad_;
    Teckenkodning kodning_;
};

}  // namespace dim
