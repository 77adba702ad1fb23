#pragma once
// A list file as a source that can be read twice. A plain file is read from its start
// again; anything else (a pipe, standard input, a device) is copied as it is read the first
// time into an unnamed file in the temporary folder, which the second reading reads.

#include "cablelist/Kalla.h"

#include <string>

namespace dim {

class Filkalla : public Kalla {
public:
    Filkalla() = default;
    Filkalla(const Filkalla&) = delete;
    Filkalla& operator=(const Filkalla&) = delete;
    ~Filkalla() override;

    // False with the whole Swedish message in fel when the file cannot be opened.
    bool oppna(const std::string& sokvag, std::string& fel);
    std::optional<std::size_t> las(char* buf, std::size_t n, std::string& fel) override;
    bool tillbaka(std::string& fel) override;
    // The last fault of the file itself, as opposed to a fault of the list in it.
    const std::string& fel() const { return fel_; }

private:
    std::string meddelande(int felnummer) const;

    std::string sokvag_;
    int fd_ = -1;
    int kopia_ = -1;  // for a source that cannot be read again
    bool andra_ = false;
    std::string fel_;
};

}  // namespace dim
