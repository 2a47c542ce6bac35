// Atomic replacement of a file on Windows: a new file beside the target is written, flushed to
// disk and moved over the target with a write-through replace.
#include <windows.h>

#include <atomic>
#include <string>

#include "../PlatformInternal.h"

namespace {

std::atomic<unsigned> g_tempCounter{0};

// Creates a new temporary file in the target's folder; its name is unique to this process and
// call, and CREATE_NEW refuses any file that already exists.
HANDLE CreateTemp(const std::filesystem::path& path, std::filesystem::path& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring name = L"." + path.filename().native() + L"." +
                              std::to_wstring(GetCurrentProcessId()) + L"." +
                              std::to_wstring(g_tempCounter++) + L".tmp";
    temp = path.parent_path() / name;
    const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, const TPieceSource& next) {
  const TSaveFault fault = SaveFaultOfThisSave();
  if (fault == TSaveFault::Open) return false;
  std::filesystem::path temp;
  const HANDLE file = CreateTemp(path, temp);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  for (std::string piece; ok && next(piece);) {
    ok = WriteAll(file, piece) && fault != TSaveFault::Write;
  }
  ok = ok && fault != TSaveFault::Flush && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  ok = ok && fault != TSaveFault::Rename &&
       MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}
