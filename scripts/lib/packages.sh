# The Debian packages that the build and the tests need, installed when missing, and the
# Japanese locale under which Wine plays the CAD program. Sourced by scripts/test, scripts/run and
# scripts/package.

W317_PACKAGES=(
  git cmake ninja-build g++ googletest clang-format     # Linux build, unit tests, formatting
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64        # Windows build
  wine wine64                                           # Windows tests
  clang                                                 # sanitizer build, fuzzing
  libfltk1.3-dev libfontconfig-dev fonts-ipafont-gothic # Linux dialog
  xvfb xdotool x11-utils libx11-dev                     # dialog tests (xprop; an X client)
  imagemagick librsvg2-bin                              # screenshots, previews
  zip unzip locales                                     # Windows package, its test under Wine
)

# sudo when not root, for the commands that change the system.
as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# missing_packages NAME...: those of the packages that are not installed.
missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# install_packages NAME...: installs them (nothing when none is named).
install_packages() {
  [ $# = 0 ] && return 0
  echo "== installing $*"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq >/dev/null &&
    as_root apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

# The sanitizers' runtimes and libFuzzer come in the compiler-rt package of the installed clang's
# major version, so it is chosen once clang is there.
install_missing_packages() {
  local -a missing
  mapfile -t missing < <(missing_packages "${W317_PACKAGES[@]}")
  install_packages "${missing[@]}" || return 1
  local runtime
  runtime=libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev
  mapfile -t missing < <(missing_packages "$runtime")
  install_packages "${missing[@]}"
}

# Wine takes its code pages from the Unix locale: only under ja_JP.UTF-8 does cmd.exe read a
# launcher in code page 932, as on the Japanese Windows of the CAD program's users.
make_japanese_locale() {
  locale -a 2>/dev/null | grep -qixE 'ja_JP\.utf-?8' && return 0
  echo "== generating the locale ja_JP.UTF-8"
  as_root localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
}
