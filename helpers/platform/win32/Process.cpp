// The running program on Windows: its folder, its command line and the asynchronous state of the
// Esc key.
#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <string>

#include "../PlatformInternal.h"

bool EscapePressed() {
  return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}

std::u16string ProgramFolder() {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return u".\\";
    if (n < buf.size()) {
      buf.resize(n);
      break;
    }
    buf.resize(buf.size() * 2);
  }
  const size_t slash = buf.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return u".\\";
  return std::u16string(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(slash) + 1);
}

std::vector<std::u16string> CommandLine(int, char**) {
  std::vector<std::u16string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return args;
  for (int i = 0; i < count; ++i) {
    const wchar_t* a = wide[i];
    args.emplace_back(reinterpret_cast<const char16_t*>(a), wcslen(a));
  }
  LocalFree(wide);
  return args;
}
