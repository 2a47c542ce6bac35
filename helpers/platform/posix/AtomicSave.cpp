// Atomic replacement of a file on POSIX: a new file beside the target is written, synced and
// renamed over the target, then the folder is synced so that the rename survives a crash.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "../PlatformInternal.h"

namespace {

std::atomic<unsigned> g_tempCounter{0};

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Creates a new temporary file in the target's folder; its name is unique to this process and
// call, and O_EXCL refuses any file that already exists.
int CreateTemp(const std::filesystem::path& path, std::filesystem::path& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = "." + path.filename().native() + "." + std::to_string(getpid()) + "." +
                             std::to_string(g_tempCounter++) + ".tmp";
    temp = FolderOf(path) / name;
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Keeps the permissions of a file that is being replaced.
void CopyMode(const std::filesystem::path& path, int fd) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) fchmod(fd, st.st_mode & 07777);
}

void SyncFolder(const std::filesystem::path& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, const TPieceSource& next) {
  const TSaveFault fault = SaveFaultOfThisSave();
  if (fault == TSaveFault::Open) return false;
  std::filesystem::path temp;
  const int fd = CreateTemp(path, temp);
  if (fd < 0) return false;
  CopyMode(path, fd);
  bool ok = true;
  for (std::string piece; ok && next(piece);) {
    ok = WriteAll(fd, piece) && fault != TSaveFault::Write;
  }
  ok = ok && fault != TSaveFault::Flush && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && fault != TSaveFault::Rename && rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  // The target is already replaced; a folder that cannot be synced does not undo that.
  SyncFolder(path);
  return true;
}
