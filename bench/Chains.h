// The run of the chains of a plan (w317-batch --chain) on building plans of growing size.
#pragma once

#include <filesystem>

// Prints, for plans of about 1,000, 10,000 and 100,000 lines, the time of the whole headless run
// and of planning and writing the records alone, with the time per line and the run's notice.
void ChainRows(const std::filesystem::path& dir);

// Writes the plan of `rows` by `columns` rooms as a range selection into `dir` (JWC_TEMP.TXT and
// w283.dat), to run w317-batch --chain on it by hand; false when the block has no row or fewer than
// two columns or a file cannot be written.
bool WritePlan(int rows, int columns, const std::filesystem::path& dir);
