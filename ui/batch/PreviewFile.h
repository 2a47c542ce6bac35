// The --svg option of the headless run: the picture of the run, saved where the user asked.
#pragma once

#include <string>

#include "tool/form/Headless.h"

// Writes the picture of the run (or of `message`, when the run ended with one) to `file`; false
// when the file cannot be written, with the system's reason.
bool SavePreview(const std::u16string& file, const THeadlessRun& run, const std::u16string& message,
                 std::u16string& reason);
