// What w317-batch prints of the table of modes (tool/dialog/Modes.h): its usage, which lists each
// mode's option, and the launcher batch files of the Windows package (--launchers).
#pragma once

#include <string>

// The usage text (--help, and after a usage error), in UTF-8.
std::string UsageText();

// Every launcher of every mode, in table order, one a line in UTF-8:
// "file|title|directives separated by ;|arguments". scripts/package writes the launchers from
// these lines.
std::string LauncherLines();
