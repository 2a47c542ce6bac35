// The command line as UTF-16 texts, program name first. Windows reads the wide command line so
// that Japanese folder names arrive whole; elsewhere the arguments are UTF-8.
#pragma once

#include <string>
#include <vector>

std::vector<std::u16string> CommandLine(int argc, char** argv);
