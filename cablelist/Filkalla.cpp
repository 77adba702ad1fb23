/*
 * Hands out a file's bytes in pieces and can start over once. oppna decides from the file's type
 * whether a copy is needed, las adds each piece to that copy before returning it, and tillbaka
 * rewinds and switches las to the copy, or to the file itself if there is none. The copy holds
 * just what las has delivered, so the first reading must reach the end before tillbaka if the
 * second is to see everything.
 */
#include "cablelist/Filkalla.h"

#include "cablelist/Filorsak.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace dim {
namespace {

std::string temporarMapp()
{
    const char* tmp = ::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// Unnamed where the file system allows it, else removed as soon as it is made.
int oppnaKopia()
{
    const std::string mapp = temporarMapp();
    const int fd = ::open(mapp.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    // mkostemp writes the chosen name over the X's, so the string must be modifiable, and unlink
    // then gets the real name. The open descriptor still works after the name is gone.
    std::string mall = mapp + "/.dimXXXXXX";
    const int namnad = ::mkostemp(mall.data(), O_CLOEXEC);
    if (namnad >= 0) ::unlink(mall.c_str());
    return namnad;
}

// A write may take only part: of 65536 bytes, 40000 may go first and 25536 in the next turn. A
// write of 0 counts as failure, or the loop might never end.
bool skrivAllt(int fd, const char* text, std::size_t n)
{
    while (n > 0) {
        const ssize_t m = ::write(fd, text, n);
        if (m < 0 && errno == EINTR) continue;
        if (m <= 0) return false;
        text += m;
        n -= static_cast<std::size_t>(m);
    }
    return true;
}

}  // namespace

Filkalla::~Filkalla()
{
    if (fd_ >= 0) ::close(fd_);
    if (kopia_ >= 0) ::close(kopia_);
}

std::string Filkalla::meddelande(int felnummer) const
{
    return Filmeddelande("Kan inte läsa", sokvag_, Filorsak(felnummer, false));
}

bool Filkalla::oppna(const std::string& sokvag, std::string& fel)
{
    sokvag_ = sokvag;
    fd_ = ::open(sokvag.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        fel = meddelande(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        fel = meddelande(EISDIR);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        kopia_ = oppnaKopia();
        if (kopia_ < 0) {
            fel = Filmeddelande("Kan inte läsa", sokvag_,
                                "ingen kopia kan göras i " + temporarMapp() + ": " + Filorsak(errno, true));
            return false;
        }
    }
    return true;
}

std::optional<std::size_t> Filkalla::las(char* buf, std::size_t n, std::string& fel)
{
    const int fd = andra_ && kopia_ >= 0 ? kopia_ : fd_;
    for (;;) {
        const ssize_t m = ::read(fd, buf, n);
        if (m < 0 && errno == EINTR) continue;
        if (m < 0) {
            fel = fel_ = meddelande(errno);
            return std::nullopt;
        }
        if (!andra_ && kopia_ >= 0 && !skrivAllt(kopia_, buf, static_cast<std::size_t>(m))) {
            fel = fel_ = Filmeddelande("Kan inte läsa", sokvag_,
                                       "kopian i " + temporarMapp() + " kan inte skrivas: " + Filorsak(errno, true));
            return std::nullopt;
        }
        return static_cast<std::size_t>(m);
    }
}

bool Filkalla::tillbaka(std::string& fel)
{
    // After the first reading the offset stands at the end, so without the seek las would return 0
    // at once.
    andra_ = true;
    if (::lseek(kopia_ >= 0 ? kopia_ : fd_, 0, SEEK_SET) == 0) return true;
    fel = fel_ = meddelande(errno);
    return false;
}

}  // namespace dim
