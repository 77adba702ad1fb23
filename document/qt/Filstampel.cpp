/*
 * Stamps a regular file with its stat fields and the SHA-256 of its content; a failure at any step
 * returns the default stamp, so two failed ones compare equal.
 */
#include "document/qt/Filstampel.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

namespace dim {

Filstampel Filstampel::Av(const QString& sokvag)
{
    Filstampel s;
    struct stat st {};
    if (::stat(QFile::encodeName(sokvag).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
    QFile fil(sokvag);
    if (!fil.open(QIODevice::ReadOnly)) return s;
    QCryptographicHash summa(QCryptographicHash::Sha256);
    if (!summa.addData(&fil)) return s;
    s.finns = true;
    s.enhet = static_cast<std::uint64_t>(st.st_dev);
    s.inod = static_cast<std::uint64_t>(st.st_ino);
    s.storlek = static_cast<std::int64_t>(st.st_size);
    // One count from both parts: 5 s and 20 ns give 5000000020.
    s.tid = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.digest = summa.result();
    return s;
}

}  // namespace dim
