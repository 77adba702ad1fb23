#include "cablelist/Utfil.h"

#include "cablelist/Avbrott.h"
#include "cablelist/Celltext.h"
#include "cablelist/Filorsak.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace dim {
namespace {

constexpr std::size_t Buffertstorlek = 1 << 16;

// Short, so that a target whose name is near the longest allowed still gets one.
constexpr const char* Tillfalligt_Prefix = "/.dim";

bool skrivAllt(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A new list gets the permissions of the user's umask, not the private ones of a
// temporary file.
mode_t nyaRattigheter()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string slumpnamn(const std::string& mapp)
{
    static constexpr char Tecken[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char slump[6] = {};
    if (::getrandom(slump, sizeof slump, 0) != static_cast<ssize_t>(sizeof slump))
        for (std::size_t i = 0; i < sizeof slump; ++i) slump[i] = static_cast<unsigned char>(::getpid() >> i);
    std::string namn = mapp + Tillfalligt_Prefix;
    for (unsigned char c : slump) namn += Tecken[c % (sizeof Tecken - 1)];
    return namn;
}

// The unnamed file can be given a name through /proc by any user; without /proc it is made
// with a name from the start.
bool kanVaraOnamnad() { return ::access("/proc/self/fd", X_OK) == 0; }

}  // namespace

Utfil::~Utfil()
{
    if (fd_ >= 0) ::close(fd_);
    taBortNamnet();
}

std::string Utfil::meddelande(const std::string& orsak) const
{
    return Filmeddelande("Kan inte skriva", sokvag_, orsak);
}

// The new file is made in the target's folder, so a refusal there is the folder's, even
// where the target itself may be written.
std::string Utfil::mappensOrsak(int felnummer) const
{
    if (felnummer != EACCES && felnummer != EPERM) return Filorsak(felnummer, true);
    return std::string("du får inte skriva i mappen ") + Citerad(mal_.mapp) +
           (mal_.finns ? ", där filen sparas som en ny fil i dess ställe" : "");
}

bool Utfil::oppna(const std::string& sokvag, std::string& fel)
{
    sokvag_ = sokvag;
    std::string orsak;
    std::optional<Skrivmal> mal = Hitta_Skrivmal(sokvag, orsak);
    if (!mal) {
        fel = meddelande(orsak);
        return false;
    }
    mal_ = std::move(*mal);
    if (slag_ == Slag::Onamnad_Om_Mojligt && kanVaraOnamnad()) {
        fd_ = ::open(mal_.mapp.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        onamnad_ = fd_ >= 0;
        if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            fel = meddelande(mappensOrsak(errno));
            return false;
        }
    }
    if (fd_ < 0) {
        // Moved, not copied, into namn_: nothing may fail between making the file and naming it.
        std::string mall = mal_.mapp + Tillfalligt_Prefix + "XXXXXX";
        const Avbrottsparr sparr;
        fd_ = ::mkostemp(mall.data(), O_CLOEXEC);
        if (fd_ < 0) {
            fel = meddelande(mappensOrsak(errno));
            return false;
        }
        namn_ = std::move(mall);
        Anmal_Tillfallig(namn_.c_str());
    }
    buffert_.reserve(Buffertstorlek);
    return true;
}

void Utfil::skriv(std::string_view text)
{
    if (felnummer_ != 0) return;
    if (buffert_.size() + text.size() > Buffertstorlek && !tomBuffert()) return;
    if (text.size() >= Buffertstorlek) {
        if (!skrivAllt(fd_, text)) felnummer_ = errno;
        return;
    }
    buffert_.append(text);
}

bool Utfil::tomBuffert()
{
    if (felnummer_ == 0 && !skrivAllt(fd_, buffert_)) felnummer_ = errno;
    buffert_.clear();
    return felnummer_ == 0;
}

// Linked under a name of its own first: a link cannot replace the target, a rename can.
bool Utfil::geNamn()
{
    if (!onamnad_) return true;
    const std::string fd = "/proc/self/fd/" + std::to_string(fd_);
    int fel = EEXIST;
    for (int forsok = 0; forsok < 100 && fel == EEXIST; ++forsok) {
        std::string namn = slumpnamn(mal_.mapp);
        const Avbrottsparr sparr;
        if (::linkat(AT_FDCWD, fd.c_str(), AT_FDCWD, namn.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            namn_ = std::move(namn);
            Anmal_Tillfallig(namn_.c_str());
            return true;
        }
        fel = errno;
    }
    felnummer_ = fel;
    return false;
}

// A new target must still be absent, so that a file made there meanwhile is not lost.
bool Utfil::bytUt()
{
    if (!mal_.finns && ::renameat2(AT_FDCWD, namn_.c_str(), AT_FDCWD, mal_.fil.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (!mal_.finns && errno != EINVAL && errno != ENOSYS) return false;
    return ::rename(namn_.c_str(), mal_.fil.c_str()) == 0;
}

void Utfil::taBortNamnet()
{
    if (namn_.empty()) return;
    ::unlink(namn_.c_str());
    Anmal_Tillfallig(nullptr);
    namn_.clear();
}

bool Utfil::slutfor(std::string& fel)
{
    if (mal_.finns && ::fchown(fd_, mal_.agare, mal_.grupp) != 0) {
        // A user who may not give the file to its owner keeps it as his own.
    }
    const bool skriven = tomBuffert() && ::fchmod(fd_, mal_.finns ? mal_.rattigheter : nyaRattigheter()) == 0 &&
                         ::fsync(fd_) == 0 && geNamn();
    if (!skriven && felnummer_ == 0) felnummer_ = errno;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && felnummer_ == 0) felnummer_ = errno;
    const bool oforandrat = felnummer_ == 0 && Ar_Oforandrat(mal_);
    if (felnummer_ == 0 && oforandrat && bytUt()) {
        Anmal_Tillfallig(nullptr);
        namn_.clear();
        synkaMappen();
        return true;
    }
    if (felnummer_ == 0) felnummer_ = oforandrat ? errno : EEXIST;
    taBortNamnet();
    fel = meddelande(felnummer_ == EEXIST ? "filen ändrades av någon annan medan den skrevs" : Filorsak(felnummer_, true));
    return false;
}

// The new name itself is on disk only once the folder is.
void Utfil::synkaMappen() const
{
    const int mapp = ::open(mal_.mapp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapp < 0) return;
    ::fsync(mapp);
    ::close(mapp);
}

}  // namespace dim
