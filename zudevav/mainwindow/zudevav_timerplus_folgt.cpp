// The recurrence window (Timerplus) is not in the program yet: its menu entries say so.
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

void Zudevav::TimerplusOeffnen() {
    PfadZeigen("Timerplus (extra Fenster): folgt in einer späteren Version.");
}

}  // namespace zudevav
