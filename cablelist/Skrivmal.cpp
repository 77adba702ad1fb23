/*
 * Finds the file that a write to a path would really reach, or gives the reason in orsak why it
 * must not be replaced. Hitta_Skrivmal follows symbolic links by hand, one lstat a step, and ends
 * in nyFil for a free name or befintligFil for one in use. The identity stored in the Skrivmal is
 * what Ar_Oforandrat later holds against the disk.
 */
#include "cablelist/Skrivmal.h"

#include "cablelist/Filorsak.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace dim {
namespace {

// The same bound on link chains as the kernel's.
constexpr int Storsta_Lankdjup = 40;

std::string mappFor(const std::string& sokvag)
{
    // "lista.csv" gives ".", "/lista.csv" gives "/" and "/a/lista.csv" gives "/a". The root needs
    // its own case, as cutting at position 0 would leave an empty text.
    const std::size_t snedstreck = sokvag.rfind('/');
    if (snedstreck == std::string::npos) return ".";
    if (snedstreck == 0) return "/";
    return sokvag.substr(0, snedstreck);
}

std::string namnI(const std::string& sokvag)
{
    const std::size_t snedstreck = sokvag.rfind('/');
    return snedstreck == std::string::npos ? sokvag : sokvag.substr(snedstreck + 1);
}

std::string forLangt(const std::string& sokvag)
{
    // pathconf gives -1 on failure or where there is no fixed limit, and NAME_MAX is used then.
    // The limit counts bytes, so an å in UTF-8 takes two. A name within it means that the path as
    // a whole was too long.
    const long storst = ::pathconf(mappFor(sokvag).c_str(), _PC_NAME_MAX);
    const std::size_t grans = storst > 0 ? static_cast<std::size_t>(storst) : NAME_MAX;
    if (namnI(sokvag).size() > grans) return "filnamnet är för långt (högst " + std::to_string(grans) + " byte)";
    return Filorsak(ENAMETOOLONG, true);
}

// The kernel follows a link in a shared folder with the sticky bit (such as /tmp) only for
// the link's owner or the folder's; a link followed by hand must not get round that.
bool farFolja(const struct stat& lank, const std::string& mapp)
{
    struct stat m {};
    // A folder that cannot be examined counts as a no.
    if (::stat(mapp.c_str(), &m) != 0) return false;
    const bool delad = (m.st_mode & S_ISVTX) && (m.st_mode & S_IWOTH);
    return !delad || lank.st_uid == ::geteuid() || lank.st_uid == m.st_uid;
}

std::optional<std::string> lankensMal(const std::string& lank, std::string& orsak)
{
    std::string mal(PATH_MAX, '\0');
    const ssize_t n = ::readlink(lank.c_str(), mal.data(), mal.size());
    // readlink cuts a long target without an error and adds no terminator, so a completely filled
    // buffer is taken as too long. errno means something only when n is negative.
    if (n < 0 || static_cast<std::size_t>(n) >= mal.size()) {
        orsak = Filorsak(n < 0 ? errno : ENAMETOOLONG, true);
        return std::nullopt;
    }
    mal.resize(static_cast<std::size_t>(n));
    if (mal.empty()) {
        orsak = Filorsak(ENOENT, true);
        return std::nullopt;
    }
    // A relative target counts from the link's folder, not the working directory: /a/b pointing to
    // c.csv gives /a/c.csv.
    return mal.front() == '/' ? mal : mappFor(lank) + "/" + mal;
}

std::optional<Skrivmal> nyFil(const std::string& sokvag, std::string& orsak)
{
    const std::string mapp = mappFor(sokvag);
    struct stat m {};
    // stat and not lstat, since the folder may itself be reached through a link.
    if (::stat(mapp.c_str(), &m) != 0) {
        orsak = Filorsak(errno, true);
        return std::nullopt;
    }
    if (!S_ISDIR(m.st_mode)) {
        orsak = Filorsak(ENOTDIR, true);
        return std::nullopt;
    }
    Skrivmal mal;
    mal.fil = sokvag;
    mal.mapp = mapp;
    return mal;
}

std::optional<Skrivmal> befintligFil(const std::string& sokvag, const struct stat& st, std::string& orsak)
{
    if (S_ISDIR(st.st_mode)) {
        orsak = Filorsak(EISDIR, true);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        orsak = Ingen_Vanlig_Fil(st.st_mode);
        return std::nullopt;
    }
    if (st.st_nlink > 1) {
        orsak = "filen har " + std::to_string(st.st_nlink) +
                " hårda länkar, och en ny fil i dess ställe skulle skilja den från de andra namnen";
        return std::nullopt;
    }
    // Root may write any file, but one that nobody may write is still meant to stay as it is.
    if ((st.st_mode & 0222) == 0) {
        orsak = "filen är skrivskyddad";
        return std::nullopt;
    }
    if (::access(sokvag.c_str(), W_OK) != 0) {
        orsak = Filorsak(errno, true);
        return std::nullopt;
    }
    Skrivmal mal;
    mal.fil = sokvag;
    mal.mapp = mappFor(sokvag);
    mal.finns = true;
    // Device and inode tell which file it is, and the change time whether it was touched since.
    mal.enhet = st.st_dev;
    mal.inod = st.st_ino;
    mal.andrad = st.st_ctim;
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type.
    mal.rattigheter = st.st_mode & 07777;
    mal.agare = st.st_uid;
    mal.grupp = st.st_gid;
    return mal;
}

}  // namespace

std::optional<Skrivmal> Hitta_Skrivmal(const std::string& sokvag, std::string& orsak)
{
    std::string fil = sokvag;
    for (int djup = 0;; ++djup) {
        struct stat st {};
        if (::lstat(fil.c_str(), &st) != 0) {
            // Saved at once, because later calls may overwrite errno.
            const int fel = errno;
            // Also reached through a link whose target is missing: the new file then belongs at
            // the target, and the link stays.
            if (fel == ENOENT) return nyFil(fil, orsak);
            orsak = fel == ENAMETOOLONG ? forLangt(fil) : Filorsak(fel, true);
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) return befintligFil(fil, st, orsak);
        // Links met at depths 0 to 39 are followed, 40 in all; one more is refused, which also
        // ends a loop.
        if (djup == Storsta_Lankdjup) {
            orsak = Filorsak(ELOOP, true);
            return std::nullopt;
        }
        if (!farFolja(st, mappFor(fil))) {
            orsak = "den symboliska länken ligger i en delad mapp och tillhör en annan användare";
            return std::nullopt;
        }
        const std::optional<std::string> nasta = lankensMal(fil, orsak);
        if (!nasta) return std::nullopt;
        fil = *nasta;
    }
}

bool Ar_Oforandrat(const Skrivmal& mal)
{
    struct stat st {};
    // Where no file existed, unchanged means that the name is still free; any other error counts
    // as changed.
    if (::lstat(mal.fil.c_str(), &st) != 0) return !mal.finns && errno == ENOENT;
    // The change time also moves on a new mode or owner, which the inode number would not show.
    return mal.finns && S_ISREG(st.st_mode) && st.st_dev == mal.enhet && st.st_ino == mal.inod && st.st_nlink == 1 &&
           st.st_ctim.tv_sec == mal.andrad.tv_sec && st.st_ctim.tv_nsec == mal.andrad.tv_nsec;
}

}  // namespace dim
