// The --explain option of the headless run: each record the run wrote for the host with what it
// means and what it draws, and each line of the settings file it saved with its name, all taken
// from the program's own tables.
#pragma once

#include <string>

#include "tool/form/Headless.h"

std::string Explanation(const THeadlessRun& run);
