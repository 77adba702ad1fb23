#pragma once
// What a path given for writing is allowed to become. Only a plain file that the user may
// write is replaced, or a new one made in an existing folder: a device, a FIFO or a folder is
// never turned into a file, a file with other names is not split from them, and a read-only
// file stays read-only. A symbolic link is followed to the file it names, which is replaced
// in its own folder, so the link stays a link.

#include <optional>
#include <string>

#include <sys/types.h>
#include <time.h>

namespace dim {

struct Skrivmal {
    std::string fil;   // the file to replace or make, links followed
    std::string mapp;  // its folder, where the new file is made before it takes the name
    bool finns = false;
    // Of the file that is there, so that the new one takes its place as it was.
    dev_t enhet = 0;
    ino_t inod = 0;
    struct timespec andrad {};  // status change: a new file under a reused inode number shows
    mode_t rattigheter = 0;
    uid_t agare = 0;
    gid_t grupp = 0;
};

// Nothing, with the reason in Swedish in orsak, when the path may not be written.
std::optional<Skrivmal> Hitta_Skrivmal(const std::string& sokvag, std::string& orsak);

// Whether the path still names the file the target was found as (or still nothing), so that
// a file put there meanwhile is not replaced unseen.
bool Ar_Oforandrat(const Skrivmal& mal);

}  // namespace dim
