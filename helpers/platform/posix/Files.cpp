// File queries on POSIX: reads go through open/read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "../PlatformInternal.h"

// Open stores -1 when it fails, so a negative handle means there is nothing to close.
TReadFile::~TReadFile() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

bool TReadFile::Open(const std::filesystem::path& path) {
  handle_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return handle_ >= 0;
}

long long TReadFile::Read(char* buffer, size_t size) {
  for (;;) {
    const ssize_t n = read(static_cast<int>(handle_), buffer, size);
    // Only a read that a signal interrupted before any data arrived is repeated; other errors
    // return -1, and 0 means end of file.
    if (n >= 0 || errno != EINTR) return n;
  }
}

bool FileExistsSafe(std::u16string_view name) {
  if (name.empty()) return false;
  struct stat st;
  // stat follows symbolic links, so a dangling link or a link to a folder gives false.
  return stat(TextToPath(name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DeleteFileSafe(std::u16string_view name) {
  if (name.empty()) return false;
  return unlink(TextToPath(name).c_str()) == 0;
}
