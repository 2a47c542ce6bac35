#!/usr/bin/env bash
# The Windows dialog w317.exe under Wine on an Xvfb display, driven with xdotool.
#
#   tests/gui/win32.sh BUILD_WIN_DIR [SCREENSHOT.png]
#
# BUILD_WIN_DIR holds bin/w317.exe and bin/w317-batch.exe. With a second argument the dialog is
# also photographed into that file, and with its preview pane open into the same name ending in
# -preview.png (docs/w317-win32.png and docs/w317-win32-preview.png come from here). Prints one
# PASS:/FAIL: line per check; exits 1 on a failure.
#
# It runs in the prefix and on the display that the test command booted (tests/lib/wine.sh), or
# in its own when run by itself. Two settings of the prefix change for the last cases (Wine's
# own window frame, 144 dpi); they are set back to what they were before the script ends, and
# the test command runs no other dialog test at the same time.
#
# How Wine behaves without a window manager, which the checks rely on:
# - Wine leaves the window frame to the window manager, and there is none: the X window that
#   xdotool sees is exactly the client area. Its size is the client size; its position is the
#   window's Windows position plus the frame's left and top thickness.
# - xdotool key --window sends synthetic key events, which Wine takes as typed.
# - Wine creates the X window with the hidden Windows window; it is mapped when shown, after
#   FormShow has placed it, so only visible windows count.
# - For the close box and the photograph the prefix is switched to Wine drawing its own frame
#   ("Decorated"="N"); then the X window is the whole window, caption included.
set -u

BUILD_WIN_DIR=${1:?usage: win32.sh BUILD_WIN_DIR [SCREENSHOT.png]}
SCREENSHOT=${2:-}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
EXE=$BUILD_WIN_DIR/bin/w317.exe
BATCH=$BUILD_WIN_DIR/bin/w317-batch.exe
TITLE="w317－線長寸法線の作図"

. "$ROOT/tests/lib/xvfb.sh"
. "$ROOT/tests/lib/wine.sh"
TMP=$(mktemp -d)
# The registry lines that set the prefix's changed settings back.
RESTORE=()
cleanup() {
  [[ ${#RESTORE[@]} -gt 0 ]] && wine_registry "${RESTORE[@]}"
  wine_session_end
  rm -rf "$TMP"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
if ! wine_session_start "$TMP"; then
  echo "FAIL: a display and a Wine prefix"
  exit 1
fi

. "$ROOT/tests/lib/checks.sh"

if [[ ! -f $EXE ]]; then
  echo "FAIL: $EXE exists"
  exit 1
fi

# ---- fixtures ----

# The host's exchange file: the demo sample, or a line from (0, 0) to (1000, 0) measured from
# point 2 at (500, 800) on a drawing at 1:100.
make_exchange() {
  if [[ -f $ROOT/samples/demo/JWC_TEMP.TXT ]]; then
    cp "$ROOT/samples/demo/JWC_TEMP.TXT" "$1/JWC_TEMP.TXT"
  else
    printf '%s\r\n' "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100" \
      "lg0" "ly0" "lc2" "hp2 500 800" "0 0 1000 0" >"$1/JWC_TEMP.TXT"
  fi
}

# A settings file whose every value differs from the design default; the dialog at LEFT, TOP.
make_settings() {  # make_settings DIR LEFT TOP
  {
    printf '\xEF\xBB\xBF'
    printf '%s\r\n' "$2" "$3" 2 7 3 2 1 "1.5" "L=" "ｍｍ" 1 "1.5" "2.5" 4 20 3 1 1 1 0 1 0 \
      0 100 0 0 1000 500
  } >"$1/w283.dat"
}

new_folder() {  # new_folder NAME [LEFT TOP]: w317.exe with an exchange file and settings
  local dir=$TMP/$1
  mkdir -p "$dir"
  cp "$EXE" "$dir/"
  make_exchange "$dir"
  if [[ $# -eq 3 ]]; then make_settings "$dir" "$2" "$3"; fi
  echo "$dir"
}

# ---- driving the dialog ----

windows() { xdotool search --onlyvisible --name "$TITLE" 2>/dev/null; }

wait_windows() {  # wait_windows N: until N windows carry the title (30 s at most)
  for _ in $(seq 300); do
    [[ $(windows | wc -l) -eq $1 ]] && return 0
    sleep 0.1
  done
  return 1
}

# start [--no-writes] DIR [ENV...] [-- ARGS...]: runs w317.exe there with ARGS; sets PID and
# WIN. With --no-writes a file-size limit of 0 makes every write to a file fail (the limit's
# signal is ignored, so the write reports the error); Wine's trace then goes through a pipe, which
# the limit does not cover.
start() {
  local limit=
  [[ $1 == --no-writes ]] && limit=0 && shift
  local dir=$1 before env=() args=()
  shift
  while [[ $# -gt 0 && $1 != -- ]]; do env+=("$1") && shift; done
  [[ $# -gt 0 ]] && shift && args=("$@")
  before=$(windows)
  if [[ -n $limit ]]; then
    (cd "$dir" && trap '' XFSZ && ulimit -f "$limit" &&
      exec env "${env[@]}" wine w317.exe "${args[@]}" >/dev/null) 2> >(cat >"$dir/stderr.txt") &
  else
    (cd "$dir" && exec env "${env[@]}" wine w317.exe "${args[@]}" >/dev/null 2>"$dir/stderr.txt") &
  fi
  PID=$!
  wait_windows $(($(grep -c . <<<"$before") + 1)) || return 1
  WIN=$(windows | grep -vxF "${before:-none}" | head -n 1)
  wine_activate "$WIN"
}

keys() { xdotool key --window "$WIN" --delay 60 "$@" 2>/dev/null; }

# X position of the window as "x y"; see the frame note above.
position() {
  xdotool getwindowgeometry "$WIN" 2>/dev/null | sed -n 's/ *Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'
}
size() { xdotool getwindowgeometry "$WIN" 2>/dev/null | sed -n 's/ *Geometry: //p'; }
moved_to() {  # moved_to X Y: until the window is at X, Y (10 s at most)
  for _ in $(seq 100); do
    [[ $(position) == "$1 $2" ]] && return 0
    sleep 0.1
  done
  return 1
}

# A text as Wine's trace of a message box shows it: printable ASCII as it is, every other UTF-16
# unit as a \xxxx escape.
wine_escaped() {
  local unit out=
  for unit in $(printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx2 -v); do
    if ((16#$unit >= 0x20 && 16#$unit < 0x7f)); then
      out+=$(printf "\\x${unit:2:2}")
    else
      out+="\\$unit"
    fi
  done
  printf '%s' "$out"
}

line() { sed -n "$(($2 + 1))p" "$1/w283.dat" | tr -d '\r'; }
same() { cmp -s "$1" "$2"; }
unchanged() {  # both files of DIR equal the fixtures in REF
  same "$1/JWC_TEMP.TXT" "$2/JWC_TEMP.TXT" && same "$1/w283.dat" "$2/w283.dat"
}

# ---- (a) OK with restored settings: the same files as the headless run, but the position ----

ok=$(new_folder ok 120 90)
ref=$TMP/ok-batch
cp -r "$ok" "$ref"
rm "$ref/w317.exe"
cp "$BATCH" "$ref/"
(cd "$ref" && wine w317-batch.exe >/dev/null 2>&1)
check "batch run writes the reference" test $? -eq 0

start "$ok"
read -r x0 y0 <<<"$(position)"
# The client area shows at the stored position plus the frame: a few pixels of border on the
# left, border and caption on top.
frame_x=$((x0 - 120)) frame_y=$((y0 - 90))
check "window placed at the stored position" test "$frame_x" -ge 0 -a "$frame_x" -le 20 \
  -a "$frame_y" -ge 0 -a "$frame_y" -le 60
xdotool windowmove "$WIN" 300 200 2>/dev/null
# Wine reads the move before the keys that follow it: X delivers both in the order they happened.
check "the window moves to 300, 200" moved_to 300 200
keys alt+y
check "Alt+Y closes the dialog" ended
check "OK writes the exchange file the headless run writes" same "$ok/JWC_TEMP.TXT" \
  "$ref/JWC_TEMP.TXT"
# The headless run keeps the position it read; the dialog stores where its window was.
{
  printf '\xEF\xBB\xBF%s\r\n%s\r\n' $((300 - frame_x)) $((200 - frame_y))
  tail -n +3 "$ref/w283.dat"
} >"$TMP/expected.dat"
check "OK writes the settings with the window's position" same "$ok/w283.dat" "$TMP/expected.dat"

# ---- (b) every way of cancelling leaves both files alone ----

cancel_case() {  # cancel_case NAME KEYS...: a changed setting, then the keys
  local name=$1 dir
  shift
  dir=$(new_folder "$name" 120 90)
  cp -r "$dir" "$dir.orig"
  start "$dir"
  keys Down "$@"
  check "$name closes the dialog" ended
  check "$name leaves both files untouched" unchanged "$dir" "$dir.orig"
}
cancel_case Esc Escape
cancel_case Alt+N alt+n
# Alt+F4 with the focus on a list, which would keep the key to itself.
cancel_case Alt+F4 alt+F4
# Backwards from the first control wraps to the last tab stops, the preview button and Cancel,
# and Enter presses the focused button.
cancel_case "Shift+Tab twice then Enter" shift+Tab shift+Tab Return

# A stored position off every screen is brought onto the screen.
lost=$(new_folder lost -5000 9000)
start "$lost"
read -r x y <<<"$(position)"
read -r w h <<<"$(size | tr x ' ')"
check "a position off the screen moves onto it" test "$x" -ge 0 -a "$y" -ge 0 \
  -a $((x + w)) -le 1280 -a $((y + h)) -le 1024
keys Escape
ended

# ---- (c) no settings file: Enter is refused with the text-type message ----

first=$(new_folder first)
cp -r "$first" "$first.orig"
# Wine's msgbox channel traces the text of every message box.
start "$first" WINEDEBUG=+msgbox
keys Return
check "Enter without a text type opens a message box" wait_windows 2
expected=$(wine_escaped "寸法値の文字種類を指定して下さい")
check "the message reads 寸法値の文字種類を指定して下さい" grep -qF "L\"$expected\"" "$first/stderr.txt"
box=$(windows | grep -vx "$WIN")
xdotool key --window "$box" Return 2>/dev/null
check "the dialog stays open after the message" wait_windows 1
check "a refused OK writes nothing" same "$first/JWC_TEMP.TXT" "$first.orig/JWC_TEMP.TXT"
check "a refused OK writes no settings" test ! -e "$first/w283.dat"
# The focus is on the text-type list now: Down picks its first item and Enter is accepted.
keys Down Return
ended
check "the focus moved to the text-type list" test "$(line "$first" 4)" = 0

# ---- a line of zero length: the message, then the dialog closes with the settings saved ----

zero=$(new_folder zero 120 90)
printf '%s\r\n' "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100" \
  "hp2 500 800" "500 0 500 0" >"$zero/JWC_TEMP.TXT"
cp "$zero/JWC_TEMP.TXT" "$TMP/zero.txt"
start "$zero" WINEDEBUG=+msgbox
keys Return
check "OK on a zero-length line opens a message box" wait_windows 2
expected=$(wine_escaped "寸法が「0」になりますので作図出来ません")
check "the message reads 寸法が「0」になりますので作図出来ません" \
  grep -qF "L\"$expected\"" "$zero/stderr.txt"
xdotool key --window "$(windows | grep -vx "$WIN")" Return 2>/dev/null
check "the dialog closes after the zero-length message" ended
check "a zero-length line leaves the exchange file" same "$zero/JWC_TEMP.TXT" "$TMP/zero.txt"
# The fixture's line 25 (x1 of the measured line) is 0; the run records the line's 500.
check "a zero-length line still saves the settings" test "$(line "$zero" 25)" = 500

# ---- /a with /m: no run is defined; a message box instead of the dialog, nothing written ----

both=$(new_folder both 120 90)
cp -r "$both" "$both.orig"
start "$both" WINEDEBUG=+msgbox -- /a /m
check "/a /m opens a message box and no dialog" test "$(windows | wc -l)" = 1
expected=$(wine_escaped "円弧の長さ（/a, --arc）と範囲選択の全ての線（/m, --all）は同時に指定出来ません")
check "the message says that /a and /m do not go together" \
  grep -qF "L\"$expected\"" "$both/stderr.txt"
keys Return
check "/a /m ends after its message" ended
check "/a /m writes nothing" unchanged "$both" "$both.orig"

# ---- saves that fail: a message for each file, naming it; the host's input is gone ----

full=$(new_folder full 120 90)
cp -r "$full" "$full.orig"
# The prefix's wineserver runs already, so the limit stays with the program and the server's own
# files stay writable.
start --no-writes "$full" WINEDEBUG=+msgbox
keys Return
check "OK with failing saves opens a message box" wait_windows 2
expected=$(wine_escaped "寸法を書き込めませんでした。作図は行われません。")
check "the first message is the exchange file's" grep -qF "L\"$expected" "$full/stderr.txt"
check "the message names the exchange file" grep -qF 'JWC_TEMP.TXT' "$full/stderr.txt"
box=$(windows | grep -vx "$WIN")
xdotool key --window "$box" Return 2>/dev/null
check "the first message box closes" gone "$box"
check "then a message box for the settings file" wait_windows 2
expected=$(wine_escaped "設定を保存できませんでした。今回の設定は次回に引き継がれません。")
check "the second message is the settings file's" grep -qF "L\"$expected" "$full/stderr.txt"
xdotool key --window "$(windows | grep -vx "$WIN")" Return 2>/dev/null
check "the dialog closes after the messages" ended
check "a failed save leaves no exchange file for the host to draw" test ! -e "$full/JWC_TEMP.TXT"
check "a failed save keeps the previous settings" same "$full/w283.dat" "$full.orig/w283.dat"
check "a failed save leaves no temporary file" test "$(ls -A "$full" | tr '\n' ' ')" = \
  "stderr.txt w283.dat w317.exe "

# ---- (d) Tab walks the controls in their order ----

# One action per tab stop, each leaving a mark that the saved settings show; the settings file
# starts them from known values. The last Tab must reach OK, which Space presses.
tabs=$(new_folder tabs 120 90)
start "$tabs"
# Edit1 gets 17 digits of which its typing limit keeps 16.
keys Down Tab Down Down Tab Down Down Down Tab $(printf '1 %.0s' {1..17}) Tab \
  1 2 Tab 1 3 Tab 1 4 Tab Down Down Down Down Tab 1 7 Tab 1 8 Tab Tab space Tab Up Tab Left \
  Tab Tab Tab space Tab 1 5 Tab 1 6 Tab 1 9 Tab space
check "Tab reaches OK after the last field" ended
walked=$(for n in 2 3 4 7 8 9 10 5 13 14 18 19 6 16 17 20 21 11 12 15; do line "$tabs" $n; done |
  tr '\n' ' ')
# ComboBox1 2+1, ComboBox2 7+2, ComboBox3 3+3, Edit1 to Edit4, ComboBox4 2+4, Edit7, Edit8,
# CheckBox1 stays on, CheckBox2 turned on, ComboBox5 1-1, RadioGroup1 to 0, RadioGroup2 stays
# 1, CheckBox3 stays on, CheckBox4 turned on, Edit5, Edit6, Edit9 (listed in tab order).
marks="3 9 6 1111111111111111 12 13 14 6 17 18 1 1 0 0 1 1 1 15 16 19 "
check "Tab order and Edit1's typing limit" test "$walked" = "$marks"

# ---- (f) the preview pane ----

. "$ROOT/tests/lib/pane.sh"
pane=$(new_folder pane 120 90)
cp -r "$pane" "$pane.orig"
start "$pane"
check "the dialog opens without the pane" test "$(size)" = 494x406
placed=$(position)
keys alt+p
check "Alt+P widens the window by the pane" sized 814x406
check "the layout keeps its place" test "$(position)" = "$placed"
# The fixture's Edit1 holds 1.5.
one_window() { test "$(windows | wc -l)" = 1; }
check_pane_follows "$TMP" BackSpace 1 period 5
keys alt+p Escape
check "Esc closes the dialog with the pane open" ended
check "Esc with the pane open writes nothing" unchanged "$pane" "$pane.orig"
check "Esc writes no w317.ini" test ! -e "$pane/w317.ini"

# OK after the same typing, once with the pane closed and once open: the same bytes.
closed=$(new_folder closed 120 90)
start "$closed"
keys Tab Tab Tab Tab x y alt+y
check "OK with the pane closed" ended
open=$(new_folder open 120 90)
start "$open"
keys alt+p Tab Tab Tab Tab Tab x y alt+y
check "OK with the pane open" ended
check "OK writes the same exchange file with the pane open as closed" \
  same "$open/JWC_TEMP.TXT" "$closed/JWC_TEMP.TXT"
check "and the same settings" same "$open/w283.dat" "$closed/w283.dat"
check "the pane's state is remembered in w317.ini" \
  test "$(od -An -tx1 "$open/w317.ini" | tr -d ' \n')" = efbbbf5072657669657750616e653d310d0a
check "a dialog that never opened the pane writes no w317.ini" test ! -e "$closed/w317.ini"
make_exchange "$open"
start "$open"
check "the next dialog opens with the pane" test "$(size)" = 814x406
keys Escape
ended

# ---- the chain mode (/c): its own check boxes in place of the information panel ----

. "$ROOT/tests/lib/chain.sh"
chain_folder() {  # chain_folder NAME [INI_LINE]: the plan, settings, w317.ini; a copy NAME.orig
  local dir
  dir=$(new_folder "$1" 120 90)
  chain_plan >"$dir/JWC_TEMP.TXT"
  [[ -n ${2:-} ]] && printf '\xEF\xBB\xBF%s\r\n' "$2" >"$dir/w317.ini"
  cp -r "$dir" "$dir.orig"
  echo "$dir"
}
chain_batch() {  # chain_batch DIR: w317-batch.exe --chain on a copy DIR.batch of DIR.orig
  cp -r "$1.orig" "$1.batch"
  rm "$1.batch/w317.exe"
  cp "$BATCH" "$1.batch/"
  (cd "$1.batch" && wine w317-batch.exe --chain >/dev/null 2>&1)
}
lines_of() { wc -l <"$1"; }

# The plain run's dialog on the same plan shows the information panel.
plain=$(chain_folder chain-plain)
start "$plain"
check "the plain run's dialog is photographed" dialog_shot "$TMP/chain-plain.png"
check "the plain run's dialog shows the information panel" \
  test "$(memo_pixels "$TMP/chain-plain.png")" -gt 1000
keys Escape
ended
chain_batch "$plain"

# Restored from w317.ini without the top side; Enter writes what w317-batch --chain writes there.
restored=$(chain_folder chain-restored ChainTop=0)
start "$restored" -- /c
check "/c: the dialog is photographed" dialog_shot "$TMP/chain-restored.png"
check "/c: the check boxes stand in place of the information panel" \
  shows_check_boxes "$TMP/chain-restored.png"
keys Return
check "/c: Enter closes the dialog" ended
chain_batch "$restored"
check "/c: Enter writes both files as w317-batch --chain with the same w317.ini" \
  unchanged "$restored" "$restored.batch"
check "/c: an unchanged dialog leaves w317.ini as it was" \
  same "$restored/w317.ini" "$restored.orig/w317.ini"
check "/c: without the top side there are fewer records than with every side" \
  test "$(lines_of "$restored/JWC_TEMP.TXT")" -lt "$(lines_of "$plain.batch/JWC_TEMP.TXT")"

# The pane follows the check boxes toggled with the keyboard; OK remembers them in w317.ini.
toggled=$(chain_folder chain-toggled)
start "$toggled" -- /c
keys alt+p
check "/c: Alt+P widens the window by the pane" sized 814x406
check "/c: the pane shows the chains" \
  pane_shows "$TMP/chain-pane-0.png" shows_chains
# Back from the preview button past Cancel and OK: 全体寸法, then 左 two stops before it.
keys shift+Tab shift+Tab shift+Tab space
check "/c: Space on 全体寸法 changes the pane" \
  pane_shows "$TMP/chain-pane-1.png" other_chains "$TMP/chain-pane-0.png"
keys shift+Tab shift+Tab space
check "/c: Space on 左 changes the pane" \
  pane_shows "$TMP/chain-pane-2.png" other_chains "$TMP/chain-pane-1.png"
keys alt+y
check "/c: Alt+Y closes the dialog" ended
check "/c: w317.ini remembers the pane, 左 and 全体寸法" \
  same "$toggled/w317.ini" <(printf '\xEF\xBB\xBFPreviewPane=1\r\nChainLeft=0\r\nChainOverall=0\r\n')
cp "$toggled/w317.ini" "$toggled.orig/"
chain_batch "$toggled"
check "/c: OK writes the records of w317-batch --chain with that w317.ini" \
  unchanged "$toggled" "$toggled.batch"
check "/c: without the left side and the overall row there are fewer records" \
  test "$(lines_of "$toggled/JWC_TEMP.TXT")" -lt "$(lines_of "$plain.batch/JWC_TEMP.TXT")"

# ---- the close box, in a frame that Wine draws; the photograph ----

FRAME_KEY='HKEY_CURRENT_USER\Software\Wine\X11 Driver'
DPI_KEY='HKEY_CURRENT_USER\Control Panel\Desktop'
if [[ $WINE_OWN = 0 ]]; then
  mapfile -t RESTORE < <(wine_registry_now "$FRAME_KEY" Decorated &&
    wine_registry_now "$DPI_KEY" LogPixels)
  check "the prefix's frame and dpi settings are read" test ${#RESTORE[@]} -ge 2
fi
wine_registry "[$FRAME_KEY]" '"Decorated"="N"'
closebox=$(new_folder closebox 20 20)
cp -r "$closebox" "$closebox.orig"
start "$closebox"
if [[ -n $SCREENSHOT ]]; then
  import -window root -crop "$(size)+$(position | tr ' ' '+')" +repage "$SCREENSHOT"
  check "photograph taken" test -s "$SCREENSHOT"
  # And one with the preview pane open, beside it.
  narrow=$(size)
  keys alt+p
  for _ in $(seq 100); do [[ $(size) != "$narrow" ]] && break; sleep 0.1; done
  sleep 0.5
  import -window root -crop "$(size)+$(position | tr ' ' '+')" +repage "${SCREENSHOT%.png}-preview.png"
  check "photograph with the pane taken" test -s "${SCREENSHOT%.png}-preview.png"
fi
keys Down
# The X window is now the whole window; the close box is the last button of the caption.
read -r w h <<<"$(size | tr x ' ')"
xdotool mousemove --window "$WIN" $((w - 12)) 10 click 1 2>/dev/null
check "the close box closes the dialog" ended
check "the close box leaves both files untouched" unchanged "$closebox" "$closebox.orig"
wine_registry "[$FRAME_KEY]" '"Decorated"=-'

# ---- (e) at 144 dpi the client area is 1.5 times the layout's ----

wine_registry "[$DPI_KEY]" '"LogPixels"=dword:00000090'
dpi=$(new_folder dpi)
start "$dpi"
check "client area at 144 dpi is 741 x 609" test "$(size)" = 741x609
keys alt+p
check "with the pane it is 1221 x 609: the pane scales too" sized 1221x609
keys Escape
ended

# ---- the shared prefix as it was ----

if [[ $WINE_OWN = 0 ]]; then
  wine_registry "${RESTORE[@]}"
  check "the prefix's frame and dpi settings are as they were" \
    test "$(wine_registry_now "$FRAME_KEY" Decorated && wine_registry_now "$DPI_KEY" LogPixels)" = \
    "$(printf '%s\n' "${RESTORE[@]}")"
  RESTORE=()
fi

exit $FAILED
