#!/usr/bin/env bash
# End-to-end run of w317-batch on a copy of a sample folder.
#
#   batch.sh BIN SAMPLES EXPECTED CASE
#
# Cases: demo, sjis, mixed (exit 0; both files byte-compared with EXPECTED/CASE), outline (a range
# selection with --all, compared likewise; without point 2 exit 1 and its message), japanese-folder
# (the demo in a folder with a Japanese name and a blank), zero (a zero-length line: exit 1, the
# exchange file untouched, the settings saved), refused (no settings file, so no text type: exit
# 2, its message, no file touched), usage (exit 64), help (exit 0, usage on standard output),
# version (exit 0, the version that CMakeLists.txt sets, on standard output), explain (the demo
# with --explain: the same files, each record and settings line with its meaning), not-saved (a
# file-size limit makes the saves fail: exit 3 and the messages, nothing half written),
# latin1-folder (the demo in a folder whose name is Latin-1 bytes, given and as the program's own),
# arc (the picked arc with --arc: exit 0, both files byte-compared), arc-circle (a picked circle
# with --arc: exit 1, its message, the exchange file untouched, the settings saved), launchers
# (the launcher batch files written from --launchers as scripts/package writes them, byte-compared
# with EXPECTED/launchers).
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

# without_writes COMMAND...: runs COMMAND with a file-size limit of 0, so every write to a file
# fails (the signal the limit sends is ignored, so the write reports the error). Its standard
# error goes through a pipe, which the limit does not cover.
without_writes() {
  (trap '' XFSZ && ulimit -f 0 && exec "$@") 2>&1 | cat >&2
  return "${PIPESTATUS[0]}"
}

# run DIR WANTED_STATUS [ARGS...]: runs the tool on DIR, keeping its standard error in
# $WORK/stderr; PREFIX (an array, empty by default) goes before the command.
PREFIX=()
run() {
  local dir=$1 wanted=$2
  shift 2
  "${PREFIX[@]}" "$BIN" --folder "$dir" "$@" 2>"$WORK/stderr"
  local status=$?
  # A Windows build ends its message lines with CR LF.
  sed -i 's/\r$//' "$WORK/stderr"
  [ "$status" = "$wanted" ] || fail "exit status $status, expected $wanted: $(cat "$WORK/stderr")"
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
  outline)
    # A range selection as the CAD program writes it, every line dimensioned.
    cp -r "$SAMPLES/$CASE" "$WORK/run"
    run "$WORK/run" 0 --all
    [ -s "$WORK/stderr" ] && fail "unexpected message: $(cat "$WORK/stderr")"
    same "$WORK/run/JWC_TEMP.TXT" "$EXPECTED/$CASE/JWC_TEMP.TXT"
    same "$WORK/run/w283.dat" "$EXPECTED/$CASE/w283.dat"
    # Without point 2: the message, and neither file touched but the settings saved.
    cp -r "$SAMPLES/$CASE" "$WORK/nopoint"
    sed -i '/^hp2 /d' "$WORK/nopoint/JWC_TEMP.TXT"
    cp "$WORK/nopoint/JWC_TEMP.TXT" "$WORK/nopoint.txt"
    run "$WORK/nopoint" 1 --all
    grep -qx '寸法線の位置が指示されていません' "$WORK/stderr" || fail "no message without point 2"
    same "$WORK/nopoint/JWC_TEMP.TXT" "$WORK/nopoint.txt"
    ;;
  arc)
    cp -r "$SAMPLES/arc" "$WORK/run"
    run "$WORK/run" 0 --arc
    [ -s "$WORK/stderr" ] && fail "unexpected message: $(cat "$WORK/stderr")"
    same "$WORK/run/JWC_TEMP.TXT" "$EXPECTED/arc/JWC_TEMP.TXT"
    same "$WORK/run/w283.dat" "$EXPECTED/arc/w283.dat"
    ;;
  chain)
    # A two-room house as the CAD program writes a range selection: the chains on every side.
    cp -r "$SAMPLES/chain" "$WORK/run"
    run "$WORK/run" 0 --chain
    [ -s "$WORK/stderr" ] && fail "unexpected message: $(cat "$WORK/stderr")"
    same "$WORK/run/JWC_TEMP.TXT" "$EXPECTED/chain/JWC_TEMP.TXT"
    same "$WORK/run/w283.dat" "$EXPECTED/chain/w283.dat"
    ;;
  chain-inside)
    # Point 2 within the plan's rectangle: the message, the exchange file as it was, the
    # settings saved.
    cp -r "$SAMPLES/chain" "$WORK/run"
    sed -i 's/^hp2 3640 -1200\r$/hp2 3640 1200\r/' "$WORK/run/JWC_TEMP.TXT"
    grep -q '^hp2 3640 1200' "$WORK/run/JWC_TEMP.TXT" || fail "point 2 was not moved"
    cp "$WORK/run/JWC_TEMP.TXT" "$WORK/host"
    run "$WORK/run" 1 --chain
    grep -qx '寸法線の位置は図形に外接する四角形の外側に指示して下さい' "$WORK/stderr" ||
      fail "no message for point 2 within the plan"
    same "$WORK/run/JWC_TEMP.TXT" "$WORK/host"
    [ "$(tail -c +4 "$WORK/run/w283.dat" | tr -d '\r' | wc -l)" = 28 ] || fail "no settings saved"
    ;;
  arc-circle)
    cp -r "$SAMPLES/arc" "$WORK/run"
    sed -i 's/^ci 0 0 6000 60 120 1 0\r$/ci 0 0 6000\r/' "$WORK/run/JWC_TEMP.TXT"
    grep -q '^ci 0 0 6000.$' "$WORK/run/JWC_TEMP.TXT" || fail "the sample's arc was not replaced"
    cp "$WORK/run/JWC_TEMP.TXT" "$WORK/host"
    run "$WORK/run" 1 --arc
    grep -qx '指示されたのは円ですので作図出来ません' "$WORK/stderr" || fail "no message for the circle"
    same "$WORK/run/JWC_TEMP.TXT" "$WORK/host"
    same "$WORK/run/w283.dat" "$EXPECTED/arc/w283.dat"
    ;;
  explain)
    cp -r "$SAMPLES/demo" "$WORK/run"
    "$BIN" --folder "$WORK/run" --explain >"$WORK/stdout" 2>"$WORK/stderr" || fail "exit status $?"
    same "$WORK/run/JWC_TEMP.TXT" "$EXPECTED/demo/JWC_TEMP.TXT"
    same "$WORK/run/w283.dat" "$EXPECTED/demo/w283.dat"
    tr -d '\r' <"$WORK/stdout" >"$WORK/explained"
    # Every record written and every settings line saved, in order, each with its meaning.
    records=$(tail -c +4 "$EXPECTED/demo/JWC_TEMP.TXT" | tr -d '\r' | wc -l)
    explained=$(sed -n '/^Records written/,/^Settings saved/p' "$WORK/explained" | grep -c '^  ')
    [ "$explained" = "$records" ] || fail "$explained records explained of $records"
    grep -qE '^  z3 +the next item gets attribute bit 4  \[the dimension line\]$' "$WORK/explained" ||
      fail "the dimension line is not named"
    grep -qE '^  0 800 1000 800 +a line from \(0, 800\) to \(1000, 800\)$' "$WORK/explained" ||
      fail "the dimension line's record is not explained"
    grep -qE '^  cs 200 850 10 0 "1000 +the text "1000" from \(200, 850\), along \(10, 0\)$' \
      "$WORK/explained" || fail "the value's record is not explained"
    [ "$(grep -cE '^ +[0-9]+  ' "$WORK/explained")" = 28 ] || fail "not every settings line is named"
    grep -qE '^  13  3 +Edit7 ArrowLen$' "$WORK/explained" || fail "line 13 is not named"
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
  not-saved)
    # Neither the exchange file nor the settings file can be saved.
    PREFIX=(without_writes)
    cp -r "$SAMPLES/demo" "$WORK/run"
    run "$WORK/run" 3
    grep -qx '寸法を書き込めませんでした。作図は行われません。' "$WORK/stderr" ||
      fail "no message for the exchange file: $(cat "$WORK/stderr")"
    grep -qx '設定を保存できませんでした。今回の設定は次回に引き継がれません。' "$WORK/stderr" ||
      fail "no message for the settings file"
    grep -qxF "$WORK/run/JWC_TEMP.TXT" "$WORK/stderr" || fail "the exchange file is not named"
    grep -qxF "$WORK/run/w283.dat" "$WORK/stderr" || fail "the settings file is not named"
    [ "$(grep -cx 'File too large' "$WORK/stderr")" = 2 ] || fail "the reason is not given"
    # The host's input is gone rather than drawn again; the settings are the previous ones.
    [ -e "$WORK/run/JWC_TEMP.TXT" ] && fail "the host's input is still there"
    same "$WORK/run/w283.dat" "$SAMPLES/demo/w283.dat"
    [ "$(ls -A "$WORK/run")" = "w283.dat" ] || fail "files left behind: $(ls -A "$WORK/run")"
    # Nothing to draw, but the settings cannot be saved: still a failure.
    rm -rf "$WORK/run" && cp -r "$SAMPLES/demo" "$WORK/run"
    sed -i 's/^0 0 1000 0\r$/500 0 500 0\r/' "$WORK/run/JWC_TEMP.TXT"
    cp "$WORK/run/JWC_TEMP.TXT" "$WORK/host"
    run "$WORK/run" 3
    grep -qx '寸法が「0」になりますので作図出来ません' "$WORK/stderr" || fail "no zero-length message"
    grep -qx '設定を保存できませんでした。今回の設定は次回に引き継がれません。' "$WORK/stderr" ||
      fail "no message for the settings file of a zero-length run"
    same "$WORK/run/JWC_TEMP.TXT" "$WORK/host"
    same "$WORK/run/w283.dat" "$SAMPLES/demo/w283.dat"
    # A picture that cannot be written is a failure too; the run itself is done.
    PREFIX=()
    rm -rf "$WORK/run" && cp -r "$SAMPLES/demo" "$WORK/run"
    run "$WORK/run" 3 --svg "$WORK/missing/preview.svg"
    grep -q "^w317-batch: cannot write $WORK/missing/preview.svg: " "$WORK/stderr" ||
      fail "no message for the picture: $(cat "$WORK/stderr")"
    same "$WORK/run/JWC_TEMP.TXT" "$EXPECTED/demo/JWC_TEMP.TXT"
    ;;
  latin1-folder)
    # "café" in Latin-1: not UTF-8, yet it names its folder, given with --folder or as the
    # folder of the program itself.
    DIR="$WORK/caf$(printf '\351')"
    cp -r "$SAMPLES/demo" "$DIR"
    run "$DIR" 0
    same "$DIR/JWC_TEMP.TXT" "$EXPECTED/demo/JWC_TEMP.TXT"
    same "$DIR/w283.dat" "$EXPECTED/demo/w283.dat"
    rm -rf "$DIR" && cp -r "$SAMPLES/demo" "$DIR"
    cp "$BIN" "$DIR/"
    "$DIR/$(basename "$BIN")" 2>"$WORK/stderr" || fail "own folder: exit status $?: $(cat "$WORK/stderr")"
    same "$DIR/JWC_TEMP.TXT" "$EXPECTED/demo/JWC_TEMP.TXT"
    same "$DIR/w283.dat" "$EXPECTED/demo/w283.dat"
    ;;
  usage)
    for args in "--bogus" "--folder" "--folder $WORK --folder $WORK" "$WORK" "--folder $WORK/none" \
      "--arc --arc" "--arc --all"; do
      # shellcheck disable=SC2086
      "$BIN" $args >"$WORK/stdout" 2>"$WORK/stderr"
      status=$?
      [ "$status" = 64 ] || fail "'$args' gave exit status $status"
      grep -q '^usage: w317-batch' "$WORK/stderr" || fail "'$args' printed no usage"
    done
    # No run is defined for the arc and every line at once: it says so, and writes nothing.
    cp -r "$SAMPLES/arc" "$WORK/run"
    run "$WORK/run" 64 --arc --all
    grep -qx 'w317-batch: 円弧の長さ（/a, --arc）と範囲選択の全ての線（/m, --all）は同時に指定出来ません' \
      "$WORK/stderr" || fail "no message for --arc with --all"
    same "$WORK/run/JWC_TEMP.TXT" "$SAMPLES/arc/JWC_TEMP.TXT"
    same "$WORK/run/w283.dat" "$SAMPLES/arc/w283.dat"
    ;;
  launchers)
    ROOT=$(cd "$(dirname "$0")/../.." && pwd)
    . "$ROOT/scripts/lib/windows-text.sh"
    . "$ROOT/scripts/lib/launchers.sh"
    mkdir "$WORK/launchers"
    write_launchers "$WORK/launchers" "$BIN" 2>"$WORK/stderr" ||
      fail "the launchers were not written: $(cat "$WORK/stderr")"
    [ -s "$WORK/stderr" ] && fail "unexpected message: $(cat "$WORK/stderr")"
    [ "$(ls "$WORK/launchers")" = "$(ls "$EXPECTED/launchers")" ] ||
      fail "launchers $(ls "$WORK/launchers" | tr '\n' ' ')instead of the expected ones"
    for bat in "$EXPECTED"/launchers/*.bat; do
      same "$WORK/launchers/$(basename "$bat")" "$bat"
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
