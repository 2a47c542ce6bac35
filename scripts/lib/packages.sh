# The Debian packages that the build and the tests need, installed when missing.
# Sourced by scripts/test and scripts/run.

W317_PACKAGES=(
  cmake ninja-build g++ googletest                      # Linux build and unit tests
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64        # Windows build
  wine wine64                                           # Windows tests
  clang libclang-rt-14-dev                              # fuzzing
  libfltk1.3-dev fonts-ipafont-gothic                   # Linux dialog
  xvfb xdotool x11-utils imagemagick librsvg2-bin       # dialog tests, screenshots, previews
)

install_missing_packages() {
  local missing=() p
  for p in "${W317_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} = 0 ] && return 0
  echo "== installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" = 0 ] || sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null &&
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
