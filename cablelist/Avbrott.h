#pragma once
// A run stopped by SIGTERM, SIGINT or SIGHUP removes the half-written file it was making
// and ends with status 128 + the signal, as a shell reports it. A file made unnamed needs
// none of this until the moment it is named.

#include <signal.h>

namespace dim {

// Installs the handlers; the command line does so once before it writes.
void Stada_Vid_Avbrott();

// The temporary file that a signal is to remove, or nullptr for none. A path longer than
// the handler's buffer is not kept.
void Anmal_Tillfallig(const char* sokvag);

// Holds the three signals back while it lives, so that a file is made and announced in one
// step: none is left unannounced, and none that another program made is removed.
class Avbrottsparr {
public:
    Avbrottsparr();
    Avbrottsparr(const Avbrottsparr&) = delete;
    Avbrottsparr& operator=(const Avbrottsparr&) = delete;
    ~Avbrottsparr();

private:
    sigset_t fore_;
};

}  // namespace dim
