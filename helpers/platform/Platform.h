// Platform services: text files with their encodings, the program folder and its command line.
// Two implementations exist, posix/ and win32/; everything else in the core is free of OS
// headers. They also implement the file queries and the Esc key that MyFunc declares.
//
// Loading decides the encoding by byte-order mark only (UTF-8, UTF-16 LE/BE); a file without one
// is code page 932 (POSIX: iconv "CP932"; Windows: the ANSI code page). Malformed bytes become
// U+FFFD and never stop the decoding. Files are read in blocks that are decoded and split into
// lines as they come, with exactly the result of decoding and splitting the whole file.
//
// Saving is atomic: the lines go to a temporary file in the target's folder, which is flushed to
// disk and renamed over the target. On any failure the temporary file is removed and the target
// is left exactly as it was; what the caller then does with the target is its own rule.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class TTextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// Path from a UTF-16 file name and back (wide on Windows; on POSIX the name's bytes as UTF-8, where
// a byte that is not valid UTF-8 travels as a lone surrogate U+DC80..U+DCFF, so that every name
// survives the round trip).
std::filesystem::path TextToPath(std::u16string_view name);
std::u16string PathToText(const std::filesystem::path& path);
// The folder with a path delimiter at its end ("/" on POSIX; "\" on Windows, where "/" ends a
// folder too), so that a file name can be appended to it.
std::u16string WithTrailingDelimiter(std::u16string folder);

// Decodes raw file bytes by the rules above. Used by tests and fuzzers that need the real
// decoding without a file, and where a text is wanted whole.
std::u16string DecodeText(std::string_view bytes, TTextEncoding& encoding);
// Encodes text in code page 932 (characters it cannot hold become "?").
std::string EncodeAnsi(std::u16string_view text);
std::string EncodeUtf8(std::u16string_view text);

// Decodes a text given piece by piece exactly as DecodeText decodes it whole: the byte-order mark
// is taken from the first bytes, and a character split between two pieces is decoded once its
// last byte has come. Only the bytes of such an unfinished character wait for the next piece.
class TTextDecoder {
 public:
  // Room for `size` more bytes behind the waiting ones; Commit(n) decodes the n bytes written
  // there, so that a file's blocks are read straight into the decoder.
  char* Space(size_t size);
  // Appends the text of the waiting bytes and the n bytes just written to `out`. With `last` the
  // text ends there and nothing is kept waiting.
  void Commit(size_t n, bool last, std::u16string& out);
  // Space, copy and Commit of a piece held elsewhere.
  void Decode(std::string_view bytes, bool last, std::u16string& out);
  // The encoding, known once three bytes or the last piece have been decoded.
  TTextEncoding Encoding() const { return encoding_; }

 private:
  std::string bytes_;  // bytes_[0, held_): an unfinished character (or byte-order mark)
  size_t held_ = 0;
  bool decided_ = false;
  TTextEncoding encoding_ = TTextEncoding::Ansi;
};

// Calls f(line) for each line of text, split at CR LF, CR or LF; a final line break adds no
// empty line.
template <typename F>
void ForEachLine(std::u16string_view text, F&& f) {
  size_t start = 0;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      f(text.substr(start, i - start));
      i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) f(text.substr(start));
}

// Decodes and splits a text file given piece by piece, handing each line to the sink as soon as
// its line break has been decoded: the lines are exactly those of DecodeText + ForEachLine on
// the whole file, also when a character, or the CR and LF of one line break, lie in two pieces.
// Only the unfinished last line is kept from one piece to the next.
class TLineReader {
 public:
  using TSink = std::function<void(std::u16string_view line)>;
  explicit TLineReader(TSink sink) : sink_(std::move(sink)) {}

  // As TTextDecoder::Space and Commit, for a file's blocks.
  char* Space(size_t size) { return decoder_.Space(size); }
  void Commit(size_t n);
  // A piece held elsewhere.
  void Feed(std::string_view bytes);
  // The text ends: its last line, unless empty, goes to the sink.
  void Finish();
  TTextEncoding Encoding() const { return decoder_.Encoding(); }

 private:
  void HandLines(bool last);

  TSink sink_;
  TTextDecoder decoder_;
  std::u16string text_;   // the unfinished line, then the text just decoded
  size_t scanned_ = 0;    // text_[0, scanned_) holds no line break
  bool afterCr_ = false;  // the last line ended with a CR: an LF that follows belongs to it
};

// Reads a file block by block through a TLineReader: neither its bytes nor its text are ever
// held whole. False when the file cannot be opened or read; lines before a failed block have
// already reached the sink.
bool ReadTextLines(const std::filesystem::path& path, TTextEncoding& encoding,
                   const TLineReader::TSink& sink);

// Loads a whole file and decodes it. False when the file cannot be read.
bool LoadTextFile(const std::filesystem::path& path, std::u16string& text, TTextEncoding& encoding);

// Loads a file and splits it into lines. False when the file cannot be read.
bool LoadTextLines(const std::filesystem::path& path, std::vector<std::u16string>& lines,
                   TTextEncoding& encoding);

// Test seam: read files in blocks of `blockSize` bytes (0: the normal 64 KiB) and, with
// failingBlock = N, fail the read of the N-th block of every file (0: none fails).
void SetReadBlocks(size_t blockSize, size_t failingBlock = 0);

// Writes `count` lines, each followed by CR LF, as UTF-8 with byte-order mark (utf8Bom) or code
// page 932, replacing the target atomically. False on failure (target untouched, no temporary
// file left); `reason` then receives the system's description of the error.
bool SaveTextLines(const std::filesystem::path& path, const std::u16string* lines, size_t count,
                   bool utf8Bom, std::u16string* reason = nullptr);
// Replaces a file with the given bytes, atomically like SaveTextLines.
bool SaveFileBytes(const std::filesystem::path& path, std::string_view bytes,
                   std::u16string* reason = nullptr);

// Test seam: make one step of the next saves fail; with onlySave = N, only in the N-th save from
// now (1 is the next one). A write fails after the first piece of the file has been written.
// Each step fails with the error the system gives for that kind of failure (no permission, a
// full disk, an input/output error, a file in use).
enum class TSaveFault { None, Open, Write, Flush, Rename };
void SetSaveFault(TSaveFault fault, unsigned onlySave = 0);

// The folder of the running program, with a trailing delimiter.
std::u16string ProgramFolder();
// The command line as UTF-16 texts, program name first. Windows reads the wide command line
// (argc and argv are not used), so that Japanese folder names arrive whole; on POSIX the
// arguments are file-name bytes, converted as PathToText does.
std::vector<std::u16string> CommandLine(int argc, char** argv);
