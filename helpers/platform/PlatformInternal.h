// Pieces of the platform services shared between the common code and the two implementations.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "../MyFunc.h"
#include "Platform.h"

// Decoders of one piece of a text that may go on in the next piece. Each appends the text of
// `bytes` to `out` and returns how many bytes it used: all of them when `last`, otherwise all but
// an unfinished character at the end, which the caller gives again in front of the bytes that
// follow. Decoding the pieces one after the other therefore gives exactly the text of decoding
// them joined. Malformed sequences become U+FFFD; decoding never stops early.
size_t DecodeUtf8(std::string_view bytes, bool last, std::u16string& out);
// Length of a UTF-8 sequence from its lead byte and the allowed range of its second byte (which
// excludes overlong forms, surrogates and values above U+10FFFF); 0 for a byte that cannot lead.
int Utf8Lead(unsigned char b, unsigned char& low, unsigned char& high);
size_t DecodeUtf16(std::string_view bytes, bool bigEndian, bool last, std::u16string& out);
// Code page 932 (one per platform). The platform converters differ in a few one-way mappings;
// EncodeAnsi keeps only the characters that decode back to themselves.
size_t DecodeAnsi(std::string_view bytes, bool last, std::u16string& out);
// The same for a whole text.
std::u16string DecodeUtf8(std::string_view bytes);
std::u16string DecodeAnsi(std::string_view bytes);
std::string EncodeCodePage(std::u16string_view text);

// A file opened for reading block by block (one per platform).
class TReadFile {
 public:
  TReadFile() = default;
  ~TReadFile();
  TReadFile(const TReadFile&) = delete;
  TReadFile& operator=(const TReadFile&) = delete;

  bool Open(const std::filesystem::path& path);
  // Reads up to `size` bytes into `buffer`: the count read, 0 at the end of the file, -1 when
  // the file cannot be read.
  long long Read(char* buffer, size_t size);

 private:
  intptr_t handle_ = -1;  // the descriptor (POSIX) or HANDLE (Windows); -1 when none is open
};

// The block size of this read and whether the read of block `block` (counted from 1) fails;
// set by the test seam SetReadBlocks.
size_t ReadBlockSize();
bool ReadBlockFails(size_t block);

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
