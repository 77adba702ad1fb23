#pragma once
// A run stopped by SIGTERM, SIGINT or SIGHUP removes the half-written file it was making
// and ends with status 128 + the signal, as a shell reports it. A file made unnamed needs
// none of this until the moment it is named.

namespace dim {

// Installs the handlers; the command line does so once before it writes.
void Stada_Vid_Avbrott();

// The temporary file that a signal is to remove, or nullptr for none. A path longer than
// the handler's buffer is not kept.
void Anmal_Tillfallig(const char* sokvag);

}  // namespace dim
