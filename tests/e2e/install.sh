#!/usr/bin/env bash
# cmake --install of a build into a fresh prefix: the Linux programs land in PREFIX/bin and run
# from there.
#
#   install.sh BUILD_DIR
set -u
BUILD=$1
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT

fail() {
  echo "FAIL (install): $*" >&2
  exit 1
}

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null || fail "cmake --install failed"
# The dialog is built only where FLTK is found; the headless run always.
programs=(w317-batch)
[ -x "$BUILD/bin/w317" ] && programs+=(w317)
for p in "${programs[@]}"; do
  [ -x "$PREFIX/bin/$p" ] || fail "$p is not installed in bin/: $(cd "$PREFIX" && find . -type f)"
  cmp -s "$BUILD/bin/$p" "$PREFIX/bin/$p" || fail "bin/$p is not the built program"
done
"$PREFIX/bin/w317-batch" --version | grep -qE '^w317-batch [0-9]+\.[0-9]+\.[0-9]+$' ||
  fail "the installed w317-batch does not run"
# Nothing but the programs: no test executables, no libraries of the build.
extra=$(cd "$PREFIX" && find . -type f | grep -vxE "\./bin/($(IFS='|'; echo "${programs[*]}"))")
[ -z "$extra" ] || fail "unexpected files installed: $extra"
exit 0
