/*
 * Reads a file whole into a string, and replaces a file whole with a new text. Both directions
 * hold the descriptor in a Fil, which closes it on each way out, and turn errno into a Swedish
 * sentence through meddelande. A write is one chain of steps on a temporary file, ending in the
 * rename; the first step that fails stops the chain, and the temporary file is unlinked.
 */
#include "lista/Filer.h"

#include "lista/Celltext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace dim {
namespace {

std::string orsak(int fel, bool skriva)
{
    switch (fel) {
    // When writing, a missing target is normal because the file is created, so ENOENT then points
    // to the folder.
    case ENOENT: return skriva ? "mappen finns inte" : "filen finns inte";
    case EACCES:
    case EPERM: return "behörighet saknas";
    case EISDIR: return "det är en mapp";
    case ENOTDIR: return "en del av sökvägen är ingen mapp";
    case ENOSPC: return "disken är full";
    case EROFS: return "filsystemet är skrivskyddat";
    default: return std::strerror(fel);
    }
}

std::string meddelande(const char* vad, const std::string& sokvag, int fel, bool skriva)
{
    return std::string(vad) + " " + Citerad(sokvag) + ": " + orsak(fel, skriva) + ".";
}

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
    // Closing can report a write that failed late, so it is checked like one.
    bool stang()
    {
        const int fd = fd_;
        // Cleared before the close, so that the destructor does not close the same number again,
        // even when close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool skriv_Allt(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        // A signal before anything was written is no failure, so the write is tried again; a
        // partial write goes on with the rest of the text.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string temporar_Mall(const std::string& sokvag)
{
    // The temporary file must lie in the target's folder, since rename does not work across file
    // systems: listor/ut.csv gives listor/.ut.csv.XXXXXX.
    const std::size_t snedstreck = sokvag.rfind('/');
    const std::string mapp = snedstreck == std::string::npos ? std::string() : sokvag.substr(0, snedstreck + 1);
    const std::string namn = snedstreck == std::string::npos ? sokvag : sokvag.substr(snedstreck + 1);
    return mapp + "." + namn + ".XXXXXX";
}

// An existing list keeps its permissions; a new one gets those of the user's umask, rather
// than the private ones of a temporary file.
mode_t rattigheter_For(const std::string& sokvag)
{
    struct stat st {};
    if (::stat(sokvag.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> Las_Fil(const std::string& sokvag, std::string& fel)
{
    Fil fil(::open(sokvag.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fil.fd() < 0 || ::fstat(fil.fd(), &st) != 0) {
        fel = meddelande("Kan inte läsa", sokvag, errno, false);
        return std::nullopt;
    }
    // Opening a folder for reading succeeds, so it is caught here and reported with an error
    // number of our own choosing.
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

bool Skriv_Fil(const std::string& sokvag, std::string_view text, std::string& fel)
{
    std::string temp = temporar_Mall(sokvag);
    Fil fil(::mkstemp(temp.data()));
    if (fil.fd() < 0) {
        fel = meddelande("Kan inte skriva", sokvag, errno, true);
        return false;
    }
    // The order matters: the bytes are synced and the close checked before the rename, so the
    // target is not replaced until its new content is written.
    const bool klar = ::fchmod(fil.fd(), rattigheter_For(sokvag)) == 0 && skriv_Allt(fil.fd(), text) &&
                      ::fsync(fil.fd()) == 0 && fil.stang() && ::rename(temp.c_str(), sokvag.c_str()) == 0;
    if (klar) return true;
    // Saved first, because unlink may change errno.
    const int orsaken = errno;
    ::unlink(temp.c_str());
    fel = meddelande("Kan inte skriva", sokvag, orsaken, true);
    return false;
}

}  // namespace dim
