#pragma once
// What a file was when the program last read or wrote it: its identity (device and inode),
// its size, its time of change and a digest of its content. Another program that appends
// to the file, replaces it or writes it from a second window changes at least one of them.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace dim {

struct Filstampel {
    bool finns = false;
    std::uint64_t enhet = 0;
    std::uint64_t inod = 0;
    std::int64_t storlek = 0;
    std::int64_t tid = 0;  // nanoseconds
    QByteArray digest;     // SHA-256

    // The file as it is now; a file that cannot be read does not exist for this.
    static Filstampel Av(const QString& sokvag);
    friend bool operator==(const Filstampel&, const Filstampel&) = default;
};

}  // namespace dim
