#pragma once
// The desktop's own calculator, system settings and task manager: the programs looked for, in
// order, and the message when none of them is installed.
#include <string>
#include <vector>

namespace zudevav::web {

enum class DesktopProgramm { Taschenrechner, Einstellungen, Taskmanager };

// The program names looked for on the program path, the first found is started.
const std::vector<std::string>& kandidaten(DesktopProgramm p);

// "Kein Taschenrechner gefunden. ..." and the programs that would do.
std::string keinProgrammText(DesktopProgramm p);

}  // namespace zudevav::web
