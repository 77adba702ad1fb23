#pragma once
// A file written in full before it takes its target's name: the new file is made beside the
// target, unnamed where the system allows it, and renamed over the target only once every
// byte is on disk, so a failed or interrupted write leaves the target as it was and nothing
// beside it. The new file keeps the old one's permissions and, where the user may, its owner.

#include "cablelist/Skrivmal.h"

#include <string>
#include <string_view>

namespace dim {

class Utfil {
public:
    // Where the file system cannot make a file unnamed, the new file has a name from the
    // start; Namnad asks for that everywhere, which is what the tests of that path use.
    enum class Slag { Onamnad_Om_Mojligt, Namnad };
    explicit Utfil(Slag slag = Slag::Onamnad_Om_Mojligt) : slag_(slag) {}
    Utfil(const Utfil&) = delete;
    Utfil& operator=(const Utfil&) = delete;
    ~Utfil();  // an unfinished file goes

    // Checks the target and makes the new file; false with the whole Swedish message in fel.
    bool oppna(const std::string& sokvag, std::string& fel);
    // Buffered; a write that fails is reported by slutfor.
    void skriv(std::string_view text);
    // No write has failed so far.
    bool ok() const { return felnummer_ == 0; }
    // The target replaced by the complete file; false with the message, the target untouched.
    bool slutfor(std::string& fel);

private:
    bool tomBuffert();
    bool geNamn();
    bool bytUt();
    void taBortNamnet();
    void synkaMappen() const;
    std::string meddelande(const std::string& orsak) const;
    std::string mappensOrsak(int felnummer) const;

    std::string sokvag_;  // as the user gave it, for the messages
    Skrivmal mal_;
    int fd_ = -1;
    Slag slag_;
    bool onamnad_ = false;
    std::string namn_;  // the file's own name beside the target while it has one
    std::string buffert_;
    int felnummer_ = 0;
};

}  // namespace dim
