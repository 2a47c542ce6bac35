/*
 * Turns the platform's command line into UTF-16 texts, by one of two builds of the same function.
 */
#include "Arguments.h"

#ifdef _WIN32

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

std::vector<std::u16string> CommandLine(int, char**) {
  std::vector<std::u16string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return args;
  for (int i = 0; i < count; ++i) {
    const wchar_t* a = wide[i];
    // wchar_t is 16 bits wide on Windows, so its units can be read as char16_t.
    args.emplace_back(reinterpret_cast<const char16_t*>(a), wcslen(a));
  }
  // Only after the copies: the texts lie in this block.
  LocalFree(wide);
  return args;
}

#else

#include "helpers/platform/Platform.h"

std::vector<std::u16string> CommandLine(int argc, char** argv) {
  std::vector<std::u16string> args;
  for (int i = 0; i < argc; ++i) args.push_back(PathToText(std::filesystem::path(argv[i])));
  return args;
}

#endif
