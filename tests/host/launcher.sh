#!/usr/bin/env bash
# The Windows package as the CAD program uses it, under Wine: the zip that scripts/package made
# is unpacked into a folder whose path holds a blank and Japanese characters; the host's
# exchange file is written there; the launchers w317.bat, w317q.bat, w317m.bat, w317a.bat and
# w317c.bat run through cmd.exe from another current folder, and the dialog that they start is answered
# with xdotool on an Xvfb display.
#
#   tests/host/launcher.sh BUILD_WIN_DIR
#
# BUILD_WIN_DIR is the Windows build the zip was made from (scripts/package): its
# bin/w317-batch.exe makes the reference runs and lists the launchers of the table of modes
# (--launchers), its generated/Version.h tells which zip to take from dist/. Prints one
# PASS:/FAIL: line per check; exits 1 on a failure.
#
# On Japanese Windows cmd.exe reads a batch file in code page 932. Wine takes its code pages from
# the Unix locale, so Wine runs here under ja_JP.UTF-8 (scripts/test generates it) in a prefix
# made under that locale: the one the test command booted (tests/lib/wine.sh), or its own when
# run by itself.
set -u

BUILD=$(cd "${1:?usage: launcher.sh BUILD_WIN_DIR}" && pwd)
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BATCH=$BUILD/bin/w317-batch.exe
VERSION=$(sed -nE 's/^#define W317_VERSION "(.*)"$/\1/p' "$BUILD/generated/Version.h" 2>/dev/null)
ZIP=$ROOT/dist/w317-$VERSION-windows-x64.zip
# The dialog's caption begins with the program's name; xdotool's pattern cannot hold the rest.
TITLE='^w317'

. "$ROOT/tests/lib/checks.sh"

for f in "$BATCH" "$ZIP"; do
  [[ -f $f ]] || { echo "FAIL: $f exists"; exit 1; }
done
if ! locale -a 2>/dev/null | grep -qixE 'ja_JP\.utf-?8'; then
  echo "FAIL: the locale ja_JP.UTF-8 exists"
  exit 1
fi

. "$ROOT/tests/lib/xvfb.sh"
. "$ROOT/tests/lib/wine.sh"
TMP=$(mktemp -d)
cleanup() {
  wine_session_end
  rm -rf "$TMP"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
if ! wine_session_start "$TMP"; then
  echo "FAIL: a display and a Wine prefix"
  exit 1
fi

# ---- the shipped files ----

unzip -Z1 "$ZIP" >"$TMP/names"
has() { grep -qx "$1" "$TMP/names"; }
# The launchers of the table of modes, as the Windows build lists them.
ja wine "$BATCH" --launchers 2>/dev/null | tr -d '\r' | cut -d '|' -f 1 >"$TMP/launchers"
check "the table of modes lists w317.bat, w317q.bat, w317m.bat, w317a.bat and w317c.bat" \
  eval 'grep -qx w317.bat "$TMP/launchers" && grep -qx w317q.bat "$TMP/launchers" &&
    grep -qx w317m.bat "$TMP/launchers" && grep -qx w317a.bat "$TMP/launchers" &&
    grep -qx w317c.bat "$TMP/launchers"'
has_launchers() {
  local bat
  while read -r bat; do has "$bat" || return 1; done <"$TMP/launchers"
}
check "the zip holds w317.exe, readme.txt, LICENSE and every launcher of the table" \
  eval 'has w317.exe && has readme.txt && has LICENSE && has_launchers'
check "the zip holds nothing else" \
  test -z "$(grep -vxE 'w317\.exe|readme\.txt|LICENSE' "$TMP/names" | grep -vxFf "$TMP/launchers")"
unzip -q "$ZIP" -d "$TMP/unpacked"

# byte_faults FILE: what is wrong with FILE as Windows text, one word per fault: "bom",
# "lone-cr", "lone-lf", "no-final-crlf", and "trail-5c"/"trail-7c" for a double-byte character
# whose second byte cmd.exe would take for "\" or "|" were the file read in another code page.
byte_faults() {
  od -An -tu1 -v "$1" | LC_ALL=C awk '
    { for (i = 1; i <= NF; i++) b[n++] = $i }
    END {
      if (n >= 3 && b[0] == 239 && b[1] == 187 && b[2] == 191) print "bom"
      if (n >= 2 && (b[0] == 255 && b[1] == 254 || b[0] == 254 && b[1] == 255)) print "bom"
      for (i = 0; i < n; i++) {
        c = b[i]
        if (c == 13 && (i + 1 >= n || b[i + 1] != 10)) print "lone-cr"
        if (c == 10 && (i == 0 || b[i - 1] != 13)) print "lone-lf"
        if ((c >= 129 && c <= 159) || (c >= 224 && c <= 252)) {
          i++
          if (b[i] == 92) print "trail-5c"
          if (b[i] == 124) print "trail-7c"
        }
      }
      if (n < 2 || b[n - 2] != 13 || b[n - 1] != 10) print "no-final-crlf"
    }' | sort -u | tr '\n' ' '
}
windows_text_file() {  # code page 932 (it decodes), CR LF everywhere, no byte-order mark
  iconv -f CP932 -t UTF-8 "$1" >/dev/null 2>&1 && [[ -z $(byte_faults "$1" | sed 's/trail-..//g;s/ //g') ]]
}
decoded() { iconv -f CP932 -t UTF-8 "$1" | tr -d '\r'; }

for bat in "$TMP"/unpacked/*.bat; do
  b=$(basename "$bat")
  check "$b: code page 932, CR LF on every line, no byte-order mark" windows_text_file "$bat"
  check "$b: no double-byte character ending in the byte of \\ or |" \
    test -z "$(byte_faults "$bat" | grep -o 'trail-..')"
  decoded "$bat" >"$TMP/bat.txt"
  check "$b: line 1 is @REM and the title" grep -qE '^@REM [^ ]' <(head -n 1 "$TMP/bat.txt")
  # The CAD program takes REM lines with "#" within the first 10 bytes as directives.
  LC_ALL=C grep -niE '^@?rem[[:space:]]+#' "$bat" | tr -d '\r' >"$TMP/directive-lines"
  check "$b: each # of a directive within the first 10 bytes" \
    test -z "$(cut -d: -f2- "$TMP/directive-lines" | LC_ALL=C awk 'index($0, "#") > 10')"
  # cmd.exe must jump from before the first directive to after the last one.
  first=$(head -n 1 "$TMP/directive-lines" | cut -d: -f1)
  last=$(tail -n 1 "$TMP/directive-lines" | cut -d: -f1)
  label=$(head -n $((first - 1)) "$TMP/bat.txt" | sed -nE 's/^goto ([A-Za-z]+)$/\1/Ip' | head -n 1)
  check "$b: a goto over the directives" \
    test -n "$label" -a "$(grep -nix ":$label" "$TMP/bat.txt" | cut -d: -f1)" -gt "${last:-0}"
done

bat=$TMP/unpacked/w317.bat
decoded "$bat" | sed -nE 's/^@?rem[[:space:]]+#//Ip' >"$TMP/directives"
check "w317.bat: the directives #jww #cd #zw #h0 #1ln #2 #e in this order" \
  test "$(sed -E 's/^(jww|cd|zw|h0|1ln|2|e).*/\1/' "$TMP/directives" | tr '\n' ' ')" = \
  "jww cd zw h0 1ln 2 e "
check "w317.bat: #1ln asks for the line in Japanese" \
  env LC_ALL=C.UTF-8 grep -qP '^1ln\p{Han}.*\p{Hiragana}' "$TMP/directives"
check "w317.bat: #2 asks for the position in Japanese, ending in (L)free (R)Read" \
  env LC_ALL=C.UTF-8 grep -qP '^2\p{Han}.*\(L\)free \(R\)Read$' "$TMP/directives"
check "w317.bat: its title names the tool" grep -qE '^@REM w317 ' <(decoded "$bat")
check "w317.bat: starts w317.exe without an argument" \
  grep -qx 'start "" /wait "%~dp0w317.exe"' <(decoded "$bat")

# The quick launcher: the same launcher, asking for the next line at once (#hr), with /q.
quick=$TMP/unpacked/w317q.bat
check "w317q.bat: the directives of w317.bat, and #hr before #e" \
  test "$(decoded "$quick" | sed -nE 's/^@?rem[[:space:]]+#//Ip' | tr '\n' '|')" = \
  "$(sed '$d' "$TMP/directives" | tr '\n' '|')hr|e|"
check "w317q.bat: its title says it draws with the last settings" \
  grep -qx '@REM w317 線長寸法線の作図（前回の設定で連続）' <(decoded "$quick")
check "w317q.bat: starts w317.exe /q" \
  grep -qx 'start "" /wait "%~dp0w317.exe" /q' <(decoded "$quick")

# The range-selection launcher: the range (#h1 with its prompt #hc), then point 2, and /m.
all=$TMP/unpacked/w317m.bat
check "w317m.bat: the directives #jww #cd #zw #h1 #hc #2 #e in this order" \
  test "$(decoded "$all" | sed -nE 's/^@?rem[[:space:]]+#//Ip' |
    sed -E 's/^(jww|cd|zw|h1|hc|2|e).*/\1/' | tr '\n' ' ')" = "jww cd zw h1 hc 2 e "
check "w317m.bat: #hc asks for the range and #2 for the position, in Japanese" \
  eval 'decoded "$all" | env LC_ALL=C.UTF-8 grep -qP "^REM #hc\p{Han}" &&
    decoded "$all" | env LC_ALL=C.UTF-8 grep -qP "^REM #2\p{Han}.*\(L\)free \(R\)Read$"'
check "w317m.bat: starts w317.exe /m" grep -qx 'start "" /wait "%~dp0w317.exe" /m' <(decoded "$all")

# The arc launcher: the directives of w317.bat with #1ci (a circle or an arc) in place of #1ln,
# and /a.
arc=$TMP/unpacked/w317a.bat
decoded "$arc" | sed -nE 's/^@?rem[[:space:]]+#//Ip' >"$TMP/arc-directives"
check "w317a.bat: the directives #jww #cd #zw #h0 #1ci #2 #e in this order" \
  test "$(sed -E 's/^(jww|cd|zw|h0|1ci|2|e).*/\1/' "$TMP/arc-directives" | tr '\n' ' ')" = \
  "jww cd zw h0 1ci 2 e "
check "w317a.bat: #1ci asks for the arc in Japanese" \
  env LC_ALL=C.UTF-8 grep -qP '^1ci\p{Han}.*円弧.*\p{Hiragana}' "$TMP/arc-directives"
check "w317a.bat: #2 asks for the position as w317.bat does" \
  test "$(grep '^2' "$TMP/arc-directives")" = "$(grep '^2' "$TMP/directives")"
check "w317a.bat: its title says it draws an arc's length" \
  grep -qx '@REM w317 線長寸法線の作図（円弧の長さ）' <(decoded "$arc")
check "w317a.bat: starts w317.exe /a" grep -qx 'start "" /wait "%~dp0w317.exe" /a' <(decoded "$arc")

# The chain launcher: the range (#h1 with its prompt #hc), then point 2 of the first row, and /c.
chain=$TMP/unpacked/w317c.bat
check "w317c.bat: the directives #jww #cd #zw #h1 #hc #2 #e in this order" \
  test "$(decoded "$chain" | sed -nE 's/^@?rem[[:space:]]+#//Ip' |
    sed -E 's/^(jww|cd|zw|h1|hc|2|e).*/\1/' | tr '\n' ' ')" = "jww cd zw h1 hc 2 e "
check "w317c.bat: #hc asks for the range and #2 for the first row's position, in Japanese" \
  eval 'decoded "$chain" | env LC_ALL=C.UTF-8 grep -qP "^REM #hc\p{Han}.*範囲選択" &&
    decoded "$chain" | env LC_ALL=C.UTF-8 grep -qP "^REM #2\p{N}段目.*\(L\)free \(R\)Read$"'
check "w317c.bat: its title says it draws the chains and the overall" \
  grep -qx '@REM w317 線長寸法線の作図（外周の直列寸法と全体寸法）' <(decoded "$chain")
check "w317c.bat: starts w317.exe /c" grep -qx 'start "" /wait "%~dp0w317.exe" /c' <(decoded "$chain")

readme=$TMP/unpacked/readme.txt
check "readme.txt: code page 932, CR LF on every line, no byte-order mark" windows_text_file "$readme"
check "readme.txt: names the version, w317.bat and w283.dat" \
  eval 'decoded "$readme" | grep -qF "$VERSION" && decoded "$readme" | grep -qF w317.bat &&
    decoded "$readme" | grep -qF w283.dat'
check "LICENSE: the repository's MIT license with CR LF" \
  eval 'windows_text_file "$TMP/unpacked/LICENSE" &&
    cmp -s <(tr -d "\r" <"$TMP/unpacked/LICENSE") "$ROOT/LICENSE" &&
    head -n 1 "$ROOT/LICENSE" | grep -qx "MIT License"'

exe=$TMP/unpacked/w317.exe
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -nE 's/^\s*DLL Name: //p')
check "w317.exe: needs only DLLs of Windows" \
  test -z "$(grep -vixE '(kernel32|user32|gdi32|comctl32|imm32|msvcrt|shell32|advapi32)\.dll' <<<"$dlls")"
check "w317.exe: stripped" eval 'x86_64-w64-mingw32-objdump -t "$exe" | grep -qx "no symbols" &&
  ! x86_64-w64-mingw32-objdump -h "$exe" | grep -qF .debug'
x86_64-w64-mingw32-windres -i "$exe" -O rc >"$TMP/resources.rc" 2>/dev/null
v=${VERSION//./, }
check "w317.exe: VERSIONINFO file version $VERSION" \
  eval 'grep -qx " FILEVERSION $v, 0" "$TMP/resources.rc" &&
    grep -qF "VALUE \"FileVersion\", \"$VERSION\"" "$TMP/resources.rc"'
check "w317.exe: VERSIONINFO product name w317, a Japanese description" \
  eval 'grep -qF "VALUE \"ProductName\", \"w317\"" "$TMP/resources.rc" &&
    grep -qE "VALUE \"FileDescription\", L\"(\\\\x[3-9][0-9a-f]{3})+\"" "$TMP/resources.rc"'

# ---- the host's files ----

# host_file AREA POINT1 POINT2 TIE RECORD: the exchange file as the CAD program writes it for a
# launcher: environment, the area, indicated points 1 and 2, the current attributes with the
# width (#zw) and the font, then the picked record after its tie. Code page 932, CR LF.
host_file() {
  printf '%s\r\n' 'hq' 'file=C:\jww\図面\平面図.jww' 'hk 0' \
    'hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100' \
    'hcw 2 2.5 3 3.5 4 5 6 7 8 10' 'hch 2 2.5 3 3.5 4 5 6 7 8 10' \
    'hcd 0 0 0.5 0.5 0.5 1 1 1 1 1' 'hcc     2     1     2     2     3     3     4     4     5     5' \
    "$1" "$2" "$3" 'lg0' 'ly0' 'lc2' 'lt1' 'lw1' 'cn2' 'cn"$ＭＳ ゴシック' '#' "$4" "$5" |
    iconv -f UTF-8 -t CP932
}
# For w317.bat: a 10 m line at 1:100, point 2 800 above its middle.
host_exchange() {
  host_file 'hn -5000 0 5000 0' 'hp1ln 1200 0' 'hp2 0 800' 'hhp1ln' ' -5000 0 5000 0'
}
# For w317a.bat (#1ci): an arc of radius 5000 about (0, -1000) from 30° to 150°, point 2 at
# (0, 4800).
host_arc_exchange() {
  host_file 'hn -5000 -1000 5000 4000' 'hp1ci 0 4000' 'hp2 0 4800' 'hhp1ci' \
    'ci 0 -1000 5000 30 150 1 0'
}
# For w317c.bat (#h1, #2): a plan range-selected at 1:100, a rectangle of 6000 × 4000 in four
# solid lines with an interior wall at x = 2500, point 2 1200 below it.
host_plan_exchange() {
  printf '%s\r\n' 'hq' 'file=C:\jww\図面\平面図.jww' 'hk 0' \
    'hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100' \
    'hcw 2 2.5 3 3.5 4 5 6 7 8 10' 'hch 2 2.5 3 3.5 4 5 6 7 8 10' \
    'hcd 0 0 0.5 0.5 0.5 1 1 1 1 1' 'hcc     2     1     2     2     3     3     4     4     5     5' \
    'hn 0 0 6000 4000' 'hp2 3000 -1200' 'lg0' 'ly0' 'lc2' 'lt1' 'lw1' 'cn2' 'cn"$ＭＳ ゴシック' \
    ' 0 0 6000 0' ' 6000 0 6000 4000' ' 6000 4000 0 4000' ' 0 4000 0 0' ' 2500 0 2500 4000' |
    iconv -f UTF-8 -t CP932
}
# The settings the run starts from (the dialog's Enter needs a chosen text type): text type
# No3, point markers at both ends, the value in metres with its unit; dialog at 50, 50.
host_settings() {
  printf '\xEF\xBB\xBF'
  printf '%s\r\n' 50 50 4 7 3 2 2 1 "L=" "" 0.5 2 2 3 15 2 0 1 0 1 0 0 0 100 0 0 1000 500
}

# A folder as the user unpacks the zip into it: a blank and Japanese characters (one of them,
# 表, ending in the byte of "\" in code page 932).
HOME_DIR="$TMP/CAD 外部変形/線長 寸法表"
OTHER=$TMP/other
fresh_folder() {  # fresh_folder [EXCHANGE]: the host's file by host_exchange, or EXCHANGE
  rm -rf "$HOME_DIR" "$OTHER"
  mkdir -p "$HOME_DIR" "$OTHER"
  unzip -q "$ZIP" -d "$HOME_DIR"
  "${1:-host_exchange}" >"$HOME_DIR/JWC_TEMP.TXT"
  host_settings >"$HOME_DIR/w283.dat"
  cp "$HOME_DIR/JWC_TEMP.TXT" "$TMP/input.txt"
  cp "$HOME_DIR/w283.dat" "$TMP/input.dat"
}

# ---- playing the CAD program ----

windows() { xdotool search --onlyvisible --name "$TITLE" 2>/dev/null; }
wait_window() {  # until the dialog shows (30 s at most); sets WIN
  for _ in $(seq 300); do
    WIN=$(windows | head -n 1)
    [[ -n $WIN ]] && return 0
    sleep 0.1
  done
  return 1
}
# launch [LAUNCHER [ENV...]]: runs the launcher (w317.bat by default) with cmd.exe from the other
# folder, as the CAD program would.
launch() {
  local bat
  bat=$(ja winepath -w "$HOME_DIR/${1:-w317.bat}")
  (cd "$OTHER" && exec env LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "${@:2}" wine cmd /c "$bat" \
    >"$TMP/cmd.log" 2>&1) &
  PID=$!
}
answer() {  # answer KEY: gives the dialog the keyboard, as the user's first click would; the key
  wine_activate "$WIN" && xdotool key --window "$WIN" "$1" 2>/dev/null
}
same() { cmp -s "$1" "$2"; }
only_these() {  # the folder holds exactly the files named (sorted)
  test "$(cd "$1" && ls -A | LC_ALL=C sort | tr '\n' ' ')" = "$2"
}

# reference DIR [OPTION]: the headless run on the folder DIR, as the launcher's dialog would
# run on the same files; its exit status in rc, its output kept for explain_batch.
reference() {
  ja wine_run "$TMP/batch.out" "$TMP/batch.err" "$BATCH" --folder "$1" "${@:2}"
  rc=$?
}
# explain_batch: what a failed reference run printed, for the log.
explain_batch() {
  echo "  w317-batch.exe ended with $rc and printed:"
  cat "$TMP/batch.out" "$TMP/batch.err" | sed 's/^/    /'
}

# Enter: the same files as the headless run on the same input.
fresh_folder
REF=$TMP/reference
mkdir "$REF"
cp "$TMP/input.txt" "$REF/JWC_TEMP.TXT"
cp "$TMP/input.dat" "$REF/w283.dat"
reference "$REF"
check "the reference run writes a dimension and new settings" \
  eval '[[ $rc -eq 0 ]] && ! same "$REF/JWC_TEMP.TXT" "$TMP/input.txt" &&
    ! same "$REF/w283.dat" "$TMP/input.dat"' || explain_batch
launch
check "Enter: the launcher starts the dialog" wait_window
# A launcher that did not wait would have ended as soon as w317.exe started, before its window.
check "Enter: the launcher waits for the dialog" kill -0 "$PID"
answer Return
check "Enter: the dialog and the launcher end" ended
check "Enter: JWC_TEMP.TXT beside the launcher is what w317-batch writes" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$REF/JWC_TEMP.TXT"
# The dialog was not moved, so it stores the position it was opened at, as the headless run.
check "Enter: w283.dat beside the launcher is what w317-batch writes" \
  same "$HOME_DIR/w283.dat" "$REF/w283.dat"
check "Enter: nothing is written in the current folder" only_these "$OTHER" ""

# Esc: the CAD program reads its own input back, "hq" first: not executed.
fresh_folder
launch
check "Esc: the launcher starts the dialog" wait_window
answer Escape
check "Esc: the dialog and the launcher end" ended
check "Esc: JWC_TEMP.TXT is the host's input, unchanged" same "$HOME_DIR/JWC_TEMP.TXT" "$TMP/input.txt"
check "Esc: its first record is still hq" test "$(head -n 1 "$HOME_DIR/JWC_TEMP.TXT")" = $'hq\r'
check "Esc: w283.dat is unchanged" same "$HOME_DIR/w283.dat" "$TMP/input.dat"

# w317q.bat with valid settings: the dimension without a window.
fresh_folder
launch w317q.bat
SEEN=
for _ in $(seq 200); do
  [[ -n $(windows) ]] && SEEN=yes
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.05
done
check "w317q.bat: the launcher ends by itself" ended
check "w317q.bat: no window of w317 appears" test -z "$SEEN"
check "w317q.bat: JWC_TEMP.TXT is what w317-batch writes" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$REF/JWC_TEMP.TXT"
check "w317q.bat: w283.dat is what w317-batch writes" same "$HOME_DIR/w283.dat" "$REF/w283.dat"

# w317q.bat without w283.dat: the dialog, with the refusal of the missing text type; choosing
# one and Enter draws.
fresh_folder
rm "$HOME_DIR/w283.dat"
FIRST=$TMP/first
mkdir "$FIRST"
cp "$TMP/input.txt" "$FIRST/JWC_TEMP.TXT"
# The settings the dialog will hold: the design defaults, the first text-type item, and the
# position it opened at.
{
  printf '\xEF\xBB\xBF'
  printf '%s\r\n' 50 50 0 0 0
} >"$FIRST/w283.dat"
ja wine "$BATCH" --folder "$FIRST" 2>/dev/null
launch w317q.bat WINEDEBUG=+msgbox
check "w317q.bat without settings: the dialog and a message appear" \
  eval 'wait_window && for _ in $(seq 100); do [[ $(windows | wc -l) -ge 2 ]] && break; sleep 0.1; done;
    [[ $(windows | wc -l) -ge 2 ]]'
# Wine's trace of a message box writes each unit of this all-Japanese text as \xxxx.
expected=$(printf '%s' "寸法値の文字種類を指定して下さい" | iconv -f UTF-8 -t UTF-16LE | od -An -tx2 -v |
  tr -s ' \n' '\n' | sed -n 's/^./\\&/p' | tr -d '\n')
check "w317q.bat without settings: the message asks for the text type" \
  grep -qF "L\"$expected\"" "$TMP/cmd.log"
# Wine may show the box before or after the dialog's window: the dialog is the one holding the
# stored position's client area, the box is the smaller one.
for w in $(windows); do
  size=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/ *Geometry: //p')
  [[ $size == 494x406 ]] && WIN=$w || BOX=$w
done
xdotool key --window "$BOX" Return 2>/dev/null
check "w317q.bat without settings: the message box closes" gone "$BOX"
# The focus is on the text-type list: Down chooses its first item.
answer Down
xdotool key --window "$WIN" Return 2>/dev/null
check "w317q.bat without settings: Enter after choosing a text type draws" ended
check "w317q.bat without settings: JWC_TEMP.TXT is what w317-batch writes" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$FIRST/JWC_TEMP.TXT"
check "w317q.bat without settings: w283.dat holds the chosen text type" \
  same "$HOME_DIR/w283.dat" "$FIRST/w283.dat"

# w317m.bat: a range selection as the CAD program writes it (the outline sample), every line
# dimensioned; Enter gives what w317-batch --all gives, Esc leaves the input.
range_folder() {
  fresh_folder
  cp "$ROOT/samples/outline/JWC_TEMP.TXT" "$HOME_DIR/JWC_TEMP.TXT"
  cp "$HOME_DIR/JWC_TEMP.TXT" "$TMP/input.txt"
}
range_folder
ALL=$TMP/reference-all
mkdir "$ALL"
cp "$TMP/input.txt" "$ALL/JWC_TEMP.TXT"
cp "$TMP/input.dat" "$ALL/w283.dat"
reference "$ALL" --all
check "w317m.bat: the reference run opens with the notice of six dimensions" \
  eval 'iconv -f CP932 -t UTF-8 "$ALL/JWC_TEMP.TXT" | head -n 1 | grep -q "^h#6本の線に寸法を記入しました"' ||
  explain_batch
launch w317m.bat
check "w317m.bat Enter: the launcher starts the dialog" wait_window
answer Return
check "w317m.bat Enter: the dialog and the launcher end" ended
check "w317m.bat Enter: JWC_TEMP.TXT is what w317-batch --all writes" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$ALL/JWC_TEMP.TXT"
check "w317m.bat Enter: w283.dat is what w317-batch --all writes" \
  same "$HOME_DIR/w283.dat" "$ALL/w283.dat"
range_folder
launch w317m.bat
check "w317m.bat Esc: the launcher starts the dialog" wait_window
answer Escape
check "w317m.bat Esc: the dialog and the launcher end" ended
check "w317m.bat Esc: JWC_TEMP.TXT is the host's input, unchanged" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$TMP/input.txt"

# w317a.bat: Enter draws the picked arc's length, as w317-batch --arc does; Esc leaves the input.
fresh_folder host_arc_exchange
ARC=$TMP/arc-reference
mkdir "$ARC"
cp "$TMP/input.txt" "$ARC/JWC_TEMP.TXT"
cp "$TMP/input.dat" "$ARC/w283.dat"
reference "$ARC" --arc
check "the arc's reference run writes an arc" \
  eval '[[ $rc -eq 0 ]] && grep -q "^ci 0 -1000 5800 " "$ARC/JWC_TEMP.TXT"' || explain_batch
launch w317a.bat
check "w317a.bat Enter: the launcher starts the dialog" wait_window
answer Return
check "w317a.bat Enter: the dialog and the launcher end" ended
check "w317a.bat Enter: JWC_TEMP.TXT is what w317-batch --arc writes" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$ARC/JWC_TEMP.TXT"
check "w317a.bat Enter: w283.dat is what w317-batch --arc writes" \
  same "$HOME_DIR/w283.dat" "$ARC/w283.dat"
fresh_folder host_arc_exchange
launch w317a.bat
check "w317a.bat Esc: the launcher starts the dialog" wait_window
answer Escape
check "w317a.bat Esc: the dialog and the launcher end" ended
check "w317a.bat Esc: JWC_TEMP.TXT is the host's input, unchanged" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$TMP/input.txt"
check "w317a.bat Esc: w283.dat is unchanged" same "$HOME_DIR/w283.dat" "$TMP/input.dat"

# w317c.bat: the chains of a range-selected plan; Enter gives what w317-batch --chain gives, Esc
# leaves the input.
fresh_folder host_plan_exchange
CHAIN=$TMP/chain-reference
mkdir "$CHAIN"
cp "$TMP/input.txt" "$CHAIN/JWC_TEMP.TXT"
cp "$TMP/input.dat" "$CHAIN/w283.dat"
reference "$CHAIN" --chain
check "the chains' reference run opens with the notice of the chains" \
  eval '[[ $rc -eq 0 ]] &&
    iconv -f CP932 -t UTF-8 "$CHAIN/JWC_TEMP.TXT" | head -n 1 | grep -q "^h#外周寸法を記入しました"' ||
  explain_batch
launch w317c.bat
check "w317c.bat Enter: the launcher starts the dialog" wait_window
answer Return
check "w317c.bat Enter: the dialog and the launcher end" ended
check "w317c.bat Enter: JWC_TEMP.TXT is what w317-batch --chain writes" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$CHAIN/JWC_TEMP.TXT"
check "w317c.bat Enter: w283.dat is what w317-batch --chain writes" \
  same "$HOME_DIR/w283.dat" "$CHAIN/w283.dat"
fresh_folder host_plan_exchange
launch w317c.bat
check "w317c.bat Esc: the launcher starts the dialog" wait_window
answer Escape
check "w317c.bat Esc: the dialog and the launcher end" ended
check "w317c.bat Esc: JWC_TEMP.TXT is the host's input, unchanged" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$TMP/input.txt"
check "w317c.bat Esc: w283.dat is unchanged" same "$HOME_DIR/w283.dat" "$TMP/input.dat"

# w317.exe missing: the CAD program shows the launcher's message as an error.
fresh_folder
rm "$HOME_DIR/w317.exe"
launch
check "missing w317.exe: the launcher ends" ended
check "missing w317.exe: no dialog shows" test -z "$(windows)"
printf 'he%s\r\n' "w317.exe が見つかりません。w317.bat と同じフォルダに置いて下さい" |
  iconv -f UTF-8 -t CP932 >"$TMP/he.txt"
check "missing w317.exe: JWC_TEMP.TXT is the he record with its message in code page 932" \
  same "$HOME_DIR/JWC_TEMP.TXT" "$TMP/he.txt"
check "missing w317.exe: nothing is written in the current folder" only_these "$OTHER" ""

exit $FAILED
