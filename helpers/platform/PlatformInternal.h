// Pieces of the platform services shared between the common code and the two implementations.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "../MyFunc.h"
#include "Platform.h"

// Malformed sequences become U+FFFD; decoding never stops early.
std::u16string DecodeUtf8(std::string_view bytes);
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian);
// Code page 932 (one per platform). The platform converters differ in a few one-way mappings;
// EncodeAnsi keeps only the characters that decode back to themselves.
std::u16string DecodeAnsi(std::string_view bytes);
std::string EncodeCodePage(std::u16string_view text);

// Reads the whole file (one per platform). False when it cannot be read.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes);
// Gives the next piece of a file's bytes; false once every piece has been given.
using TPieceSource = std::function<bool(std::string& piece)>;
// Replaces the target through a temporary file in its folder, written piece by piece so that a
// large file never needs all its bytes in memory at once (one per platform). On failure `reason`
// (when given) receives the system's description of the error.
bool WriteFileAtomic(const std::filesystem::path& path, const TPieceSource& next,
                     std::u16string* reason);
// The system's description of an error code (errno on POSIX, GetLastError on Windows), one line.
std::u16string SystemErrorText(int code);

// The step the test seam makes fail in the save that is starting (None: no fault). Called once at
// the start of every save.
TSaveFault SaveFaultOfThisSave();
