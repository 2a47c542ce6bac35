// The running program on POSIX: its folder, its command line and the keyboard, which has no
// global state here.
#include <unistd.h>

#include <string>

#include "../PlatformInternal.h"

bool EscapePressed() {
  return false;
}

std::u16string ProgramFolder() {
  std::string buf(256, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return u"./";
    if (static_cast<size_t>(n) < buf.size()) {
      buf.resize(static_cast<size_t>(n));
      break;
    }
    buf.resize(buf.size() * 2);
  }
  const size_t slash = buf.rfind('/');
  return PathToText(slash == std::string::npos ? std::string("./") : buf.substr(0, slash + 1));
}

std::vector<std::u16string> CommandLine(int argc, char** argv) {
  std::vector<std::u16string> args;
  for (int i = 0; i < argc; ++i) args.push_back(PathToText(std::filesystem::path(argv[i])));
  return args;
}
