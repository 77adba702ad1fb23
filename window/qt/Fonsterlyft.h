#pragma once
// Brings another program's windows to the front on an X display: its top-level windows,
// known by the process id they name (_NET_WM_PID), are asked of the window manager to be
// made active, and raised directly where no window manager runs.

#include <QtGlobal>

namespace dim {

// False where the display is not X or no window of the process was found.
bool Lyft_Fonster(qint64 pid);

}  // namespace dim
