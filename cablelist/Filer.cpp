/*
 * Reads a whole file into one string, and writes one by handing the text to Utfil. Both functions
 * return failure with a finished message in fel.
 */
#include "cablelist/Filer.h"

#include "cablelist/Filorsak.h"
#include "cablelist/Utfil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace dim {
namespace {

std::string meddelande(const char* vad, const std::string& sokvag, int fel, bool skriva)
{
    return Filmeddelande(vad, sokvag, Filorsak(fel, skriva));
}

// Owns one descriptor and closes it on each return path of Las_Fil. It can't be copied, since two
// owners would close the same number twice; a negative number from a failed open is held but not
// closed.
class Fil {
public:
    explicit Fil(int fd) : fd_(fd) {}
    Fil(const Fil&) = delete;
    Fil& operator=(const Fil&) = delete;
    ~Fil()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> Las_Fil(const std::string& sokvag, std::string& fel)
{
    Fil fil(::open(sokvag.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fil.fd() < 0 || ::fstat(fil.fd(), &st) != 0) {
        fel = meddelande("Kan inte läsa", sokvag, errno, false);
        return std::nullopt;
    }
    // A folder can be opened for reading without an error, so it is refused here.
    if (S_ISDIR(st.st_mode)) {
        fel = meddelande("Kan inte läsa", sokvag, EISDIR, false);
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fil.fd(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fel = meddelande("Kan inte läsa", sokvag, errno, false);
            return std::nullopt;
        }
        if (n == 0) return text;
        text.append(buf, static_cast<std::size_t>(n));
    }
}

// The result shows only in slutfor, which must come last.
bool Skriv_Fil(const std::string& sokvag, std::string_view text, std::string& fel)
{
    Utfil fil;
    if (!fil.oppna(sokvag, fel)) return false;
    fil.skriv(text);
    return fil.slutfor(fel);
}

}  // namespace dim
