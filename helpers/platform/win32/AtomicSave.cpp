// Atomic replacement of a file on Windows: a new file beside the target is written, flushed to
// disk and moved over the target with a write-through replace, tried again for a moment while
// another program holds the target.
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

// The failing call's error; never 0, so that a failure cannot read as success.
DWORD LastError() {
  const DWORD error = GetLastError();
  return error != 0 ? error : ERROR_GEN_FAILURE;
}

// The error an injected fault stands for: what the system says for that kind of failure.
DWORD InjectedError(TSaveFault fault) {
  switch (fault) {
    case TSaveFault::Open:
      return ERROR_ACCESS_DENIED;
    case TSaveFault::Write:
      return ERROR_DISK_FULL;
    case TSaveFault::Flush:
      return ERROR_WRITE_FAULT;
    default:
      return ERROR_SHARING_VIOLATION;
  }
}

// A virus scanner, an indexer or the host itself may hold the target open for a moment, which
// makes the replace fail as a sharing or access error; such a replace is tried again for about a
// second before the error counts.
DWORD ReplaceTarget(const std::filesystem::path& temp, const std::filesystem::path& path) {
  constexpr DWORD kRetryMs = 50, kPatienceMs = 1000;
  for (DWORD waited = 0;; waited += kRetryMs) {
    if (MoveFileExW(temp.c_str(), path.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return 0;
    }
    const DWORD error = LastError();
    const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                      error == ERROR_ACCESS_DENIED;
    if (!held || waited >= kPatienceMs) return error;
    Sleep(kRetryMs);
  }
}

// Writes the temporary file and moves it over the target; 0 on success, otherwise the first
// error, with the temporary file removed.
DWORD WriteAndReplace(const std::filesystem::path& path, const TPieceSource& next,
                      TSaveFault fault) {
  if (fault == TSaveFault::Open) return InjectedError(fault);
  std::filesystem::path temp;
  const HANDLE file = CreateTemp(path, temp);
  if (file == INVALID_HANDLE_VALUE) return LastError();
  DWORD error = 0;
  for (std::string piece; error == 0 && next(piece);) {
    if (!WriteAll(file, piece)) {
      error = LastError();
    } else if (fault == TSaveFault::Write) {
      error = InjectedError(fault);
    }
  }
  if (error == 0 && fault == TSaveFault::Flush) error = InjectedError(fault);
  if (error == 0 && !FlushFileBuffers(file)) error = LastError();
  if (!CloseHandle(file) && error == 0) error = LastError();
  if (error == 0 && fault == TSaveFault::Rename) error = InjectedError(fault);
  if (error == 0) error = ReplaceTarget(temp, path);
  if (error != 0) DeleteFileW(temp.c_str());
  return error;
}

}  // namespace

std::u16string SystemErrorText(int code) {
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string message;
  if (n > 0 && text) message.assign(reinterpret_cast<const char16_t*>(text), n);
  if (text) LocalFree(text);
  // The system ends its messages with a line break.
  while (!message.empty() && (message.back() == u'\r' || message.back() == u'\n')) {
    message.pop_back();
  }
  if (message.empty()) {
    const std::wstring number = L"error " + std::to_wstring(code);
    message.assign(number.begin(), number.end());
  }
  return message;
}

bool WriteFileAtomic(const std::filesystem::path& path, const TPieceSource& next,
                     std::u16string* reason) {
  const DWORD error = WriteAndReplace(path, next, SaveFaultOfThisSave());
  if (error == 0) return true;
  if (reason) *reason = SystemErrorText(static_cast<int>(error));
  return false;
}
