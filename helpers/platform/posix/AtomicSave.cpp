// Atomic replacement of a file on POSIX: a new file beside the target is written, synced and
// renamed over the target, then the folder is synced so that the rename survives a crash.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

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

// The error an injected fault stands for: what the system says for that kind of failure.
int InjectedError(TSaveFault fault) {
  switch (fault) {
    case TSaveFault::Open:
      return EACCES;
    case TSaveFault::Write:
      return ENOSPC;
    case TSaveFault::Flush:
      return EIO;
    default:
      return EBUSY;
  }
}

// Writes the temporary file and renames it over the target; 0 on success, otherwise the first
// error, with the temporary file removed.
int WriteAndReplace(const std::filesystem::path& path, const TPieceSource& next, TSaveFault fault) {
  if (fault == TSaveFault::Open) return InjectedError(fault);
  std::filesystem::path temp;
  const int fd = CreateTemp(path, temp);
  if (fd < 0) return errno;
  CopyMode(path, fd);
  int error = 0;
  for (std::string piece; error == 0 && next(piece);) {
    if (!WriteAll(fd, piece)) {
      error = errno;
    } else if (fault == TSaveFault::Write) {
      error = InjectedError(fault);
    }
  }
  if (error == 0 && fault == TSaveFault::Flush) error = InjectedError(fault);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && fault == TSaveFault::Rename) error = InjectedError(fault);
  if (error == 0 && rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) unlink(temp.c_str());
  return error;
}

}  // namespace

std::u16string SystemErrorText(int code) {
  return DecodeUtf8(std::generic_category().message(code));
}

bool WriteFileAtomic(const std::filesystem::path& path, const TPieceSource& next,
                     std::u16string* reason) {
  const int error = WriteAndReplace(path, next, SaveFaultOfThisSave());
  if (error != 0) {
    if (reason) *reason = SystemErrorText(error);
    return false;
  }
  // The target is already replaced; a folder that cannot be synced does not undo that.
  SyncFolder(path);
  return true;
}
