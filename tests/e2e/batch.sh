#!/usr/bin/env bash
# End-to-end run of w317-batch on a copy of a sample folder.
#
#   batch.sh BIN SAMPLES EXPECTED CASE
#
# Cases: demo, sjis, mixed (exit 0; both files byte-compared with EXPECTED/CASE), japanese-folder
# (the demo in a folder with a Japanese name and a blank), zero (a zero-length line: exit 1, the
# exchange file untouched, the settings saved), refused (no settings file, so no text type: exit
# 2, its message, no file touched), usage (exit 64), help (exit 0, usage on standard output),
# version (exit 0, the version that CMakeLists.txt sets, on standard output).
set -u
BIN=$1
SAMPLES=$2
EXPECTED=$3
CASE=$4

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL ($CASE): $*" >&2
  exit 1
}

# run DIR WANTED_STATUS: runs the tool on DIR, keeping its standard error in $WORK/stderr.
run() {
  "$BIN" --folder "$1" 2>"$WORK/stderr"
  local status=$?
  # A Windows build ends its message lines with CR LF.
  sed -i 's/\r$//' "$WORK/stderr"
  [ "$status" = "$2" ] || fail "exit status $status, expected $2: $(cat "$WORK/stderr")"
}

same() {
  cmp -s "$1" "$2" || fail "$1 differs from $2"
}

case $CASE in
  demo | sjis | mixed)
    cp -r "$SAMPLES/$CASE" "$WORK/run"
    run "$WORK/run" 0
    [ -s "$WORK/stderr" ] && fail "unexpected message: $(cat "$WORK/stderr")"
    same "$WORK/run/JWC_TEMP.TXT" "$EXPECTED/$CASE/JWC_TEMP.TXT"
    same "$WORK/run/w283.dat" "$EXPECTED/$CASE/w283.dat"
    ;;
  japanese-folder)
    DIR="$WORK/図面 フォルダ"
    cp -r "$SAMPLES/demo" "$DIR"
    run "$DIR" 0
    same "$DIR/JWC_TEMP.TXT" "$EXPECTED/demo/JWC_TEMP.TXT"
    same "$DIR/w283.dat" "$EXPECTED/demo/w283.dat"
    ;;
  zero)
    cp -r "$SAMPLES/demo" "$WORK/run"
    sed -i 's/^0 0 1000 0\r$/500 0 500 0\r/' "$WORK/run/JWC_TEMP.TXT"
    grep -q '^500 0 500 0' "$WORK/run/JWC_TEMP.TXT" || fail "the sample's line was not replaced"
    cp "$WORK/run/JWC_TEMP.TXT" "$WORK/host"
    run "$WORK/run" 1
    grep -qx '寸法が「0」になりますので作図出来ません' "$WORK/stderr" || fail "no zero-length message"
    same "$WORK/run/JWC_TEMP.TXT" "$WORK/host"
    same "$WORK/run/w283.dat" "$EXPECTED/zero/w283.dat"
    ;;
  refused)
    cp -r "$SAMPLES/demo" "$WORK/run"
    rm "$WORK/run/w283.dat"
    run "$WORK/run" 2
    grep -qx '寸法値の文字種類を指定して下さい' "$WORK/stderr" || fail "no refusal message"
    same "$WORK/run/JWC_TEMP.TXT" "$SAMPLES/demo/JWC_TEMP.TXT"
    [ -e "$WORK/run/w283.dat" ] && fail "a settings file was written"
    [ "$(ls "$WORK/run")" = "JWC_TEMP.TXT" ] || fail "files left behind: $(ls "$WORK/run")"
    ;;
  usage)
    for args in "--bogus" "--folder" "--folder $WORK --folder $WORK" "$WORK" "--folder $WORK/none"; do
      # shellcheck disable=SC2086
      "$BIN" $args >"$WORK/stdout" 2>"$WORK/stderr"
      status=$?
      [ "$status" = 64 ] || fail "'$args' gave exit status $status"
      grep -q '^usage: w317-batch' "$WORK/stderr" || fail "'$args' printed no usage"
    done
    ;;
  help)
    "$BIN" --help >"$WORK/stdout" 2>"$WORK/stderr" || fail "--help failed"
    grep -q '^usage: w317-batch \[--folder DIR\]' "$WORK/stdout" || fail "no usage on stdout"
    [ -s "$WORK/stderr" ] && fail "--help wrote to stderr"
    ;;
  version)
    "$BIN" --version >"$WORK/stdout" 2>"$WORK/stderr" || fail "--version failed"
    ROOT=$(cd "$(dirname "$0")/../.." && pwd)
    want=$(sed -nE 's/^project\(w317 VERSION ([0-9.]+) .*/\1/p' "$ROOT/CMakeLists.txt")
    [ -n "$want" ] || fail "no version in CMakeLists.txt"
    got=$(tr -d '\r' <"$WORK/stdout")
    [ "$got" = "w317-batch $want" ] || fail "--version printed '$got', expected 'w317-batch $want'"
    [ -s "$WORK/stderr" ] && fail "--version wrote to stderr"
    ;;
  *)
    fail "unknown case"
    ;;
esac
exit 0
