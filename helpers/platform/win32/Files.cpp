// File names and file queries on Windows: names are wide, reads go through CreateFileW/ReadFile.
#include <windows.h>

#include "../PlatformInternal.h"

std::filesystem::path TextToPath(std::u16string_view name) {
  // wchar_t is 16 bits wide on Windows, so each code unit is copied unchanged, unpaired surrogates
  // included, and PathToText gives back the same text.
  return std::filesystem::path(std::wstring(name.begin(), name.end()));
}

std::u16string PathToText(const std::filesystem::path& path) {
  const std::wstring& native = path.native();
  return std::u16string(native.begin(), native.end());
}

std::u16string WithTrailingDelimiter(std::u16string folder) {
  // Either separator counts as a delimiter: "C:/data/" stays as it is, "C:\data" gains a
  // backslash, and an empty folder becomes a lone backslash.
  if (folder.empty() || (folder.back() != u'\\' && folder.back() != u'/')) folder += u'\\';
  return folder;
}

TReadFile::~TReadFile() {
  // -1 is INVALID_HANDLE_VALUE as an integer, which Open stores when it fails.
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool TReadFile::Open(const std::filesystem::path& path) {
  // Sharing read, write and delete lets the file open while another program is writing it, and
  // lets others rename or delete it during the read.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  handle_ = reinterpret_cast<intptr_t>(file);
  return file != INVALID_HANDLE_VALUE;
}

long long TReadFile::Read(char* buffer, size_t size) {
  DWORD n = 0;
  // ReadFile takes a 32-bit count, so one call reads at most 1 GiB; a 3 GiB request comes back
  // short, and only 0 means end of file.
  const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
  if (!ReadFile(reinterpret_cast<HANDLE>(handle_), buffer, chunk, &n, nullptr)) return -1;
  return n;
}

bool FileExistsSafe(std::u16string_view name) {
  if (name.empty()) return false;
  const std::filesystem::path path = TextToPath(name);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  }
  // A symbolic link: opening it follows the link, and the handle tells what it leads to.
  const HANDLE file =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // A link whose target is gone cannot be opened and counts as no file.
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  const bool ok = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return ok && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DeleteFileSafe(std::u16string_view name) {
  if (name.empty()) return false;
  // DeleteFileW removes a symbolic link itself, not its target, and fails on a folder.
  return DeleteFileW(TextToPath(name).c_str()) != 0;
}
