// File queries on POSIX: reads go through open/read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "../PlatformInternal.h"

bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  // Reserved at the file's size, so that a large file is not copied while it grows.
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
      bytes.append(buf, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      ok = false;
      break;
    }
  }
  close(fd);
  return ok;
}

bool FileExistsSafe(std::u16string_view name) {
  if (name.empty()) return false;
  struct stat st;
  return stat(TextToPath(name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DeleteFileSafe(std::u16string_view name) {
  if (name.empty()) return false;
  return unlink(TextToPath(name).c_str()) == 0;
}
