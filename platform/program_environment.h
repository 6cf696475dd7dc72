#pragma once
// What a desktop program of the suite sets in its own environment before the application object
// exists, so it starts the same from a terminal, a menu entry, the autostart folder or another
// program of the suite: the HTML viewer refuses to run as root unless its sandbox is switched off,
// so as root the switch is set (unless the viewer's own flags already carry it).
#include <sys/types.h>

namespace platform {

void prepareProgramEnvironment();

// The same with the effective user given (tests).
void prepareProgramEnvironment(uid_t effectiveUser);

}  // namespace platform
