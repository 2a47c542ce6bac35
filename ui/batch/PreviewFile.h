// The --svg option of the headless run: the picture of the run, saved beside its files.
#pragma once

#include <string>
#include <vector>

#include "tool/Preview.h"

// The lines of a text file decoded as the exchange reader decodes them; none when it cannot be
// read.
std::vector<std::u16string> ReadLines(const std::u16string& file);

// Writes the preview of `run` to `file`; false when the file cannot be written, with the system's
// reason.
bool SavePreview(const std::u16string& file, const TPreviewRun& run, std::u16string& reason);
