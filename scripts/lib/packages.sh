# The Debian packages that the build and the tests need, installed when missing, and the
# Japanese locale under which Wine plays the CAD program. Sourced by scripts/test, scripts/run and
# scripts/package.

W317_PACKAGES=(
  cmake ninja-build g++ googletest                      # Linux build and unit tests
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64        # Windows build
  wine wine64                                           # Windows tests
  clang libclang-rt-14-dev                              # fuzzing
  libfltk1.3-dev fonts-ipafont-gothic                   # Linux dialog
  xvfb xdotool x11-utils imagemagick librsvg2-bin       # dialog tests, screenshots, previews
  zip unzip locales                                     # Windows package, its test under Wine
)

# sudo when not root, for the commands that change the system.
as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
  local missing=() p
  for p in "${W317_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} = 0 ] && return 0
  echo "== installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq >/dev/null &&
    as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Wine takes its code pages from the Unix locale: only under ja_JP.UTF-8 does cmd.exe read a
# launcher in code page 932, as on the Japanese Windows of the CAD program's users.
make_japanese_locale() {
  locale -a 2>/dev/null | grep -qixE 'ja_JP\.utf-?8' && return 0
  echo "== generating the locale ja_JP.UTF-8"
  as_root localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
}
