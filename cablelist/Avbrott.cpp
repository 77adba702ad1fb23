#include "cablelist/Avbrott.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace dim {
namespace {

constexpr int Signaler[] = {SIGTERM, SIGINT, SIGHUP};

// Read by the handler, which may do nothing but unlink and exit; written only with the
// signals blocked, so the handler never sees half a path.
char tillfallig[PATH_MAX + 1];

extern "C" void vidAvbrott(int signal)
{
    if (tillfallig[0] != '\0') ::unlink(tillfallig);
    ::_exit(128 + signal);
}

sigset_t signalerna()
{
    sigset_t s;
    sigemptyset(&s);
    for (int sig : Signaler) sigaddset(&s, sig);
    return s;
}

}  // namespace

void Stada_Vid_Avbrott()
{
    struct sigaction sa {};
    sa.sa_handler = vidAvbrott;
    sa.sa_mask = signalerna();
    for (int sig : Signaler) ::sigaction(sig, &sa, nullptr);
}

Avbrottsparr::Avbrottsparr()
{
    const sigset_t s = signalerna();
    ::pthread_sigmask(SIG_BLOCK, &s, &fore_);
}

Avbrottsparr::~Avbrottsparr() { ::pthread_sigmask(SIG_SETMASK, &fore_, nullptr); }

void Anmal_Tillfallig(const char* sokvag)
{
    const Avbrottsparr sparr;
    if (sokvag && std::strlen(sokvag) <= PATH_MAX)
        std::strcpy(tillfallig, sokvag);
    else
        tillfallig[0] = '\0';
}

}  // namespace dim
