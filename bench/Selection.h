// The run of a whole range selection (w317-batch --all) on outlines of growing size.
#pragma once

#include <filesystem>

// Prints, for closed outlines and open chains of 1,000, 10,000 and 100,000 lines, the time of
// the whole headless run and of planning and writing the records alone, with the time per line.
void SelectionRows(const std::filesystem::path& dir);
