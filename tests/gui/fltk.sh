#!/usr/bin/env bash
# The Linux dialog w317 under Xvfb, driven with xdotool. Each dialog runs from its own folder
# with its own copy of the program, because the program works on the files in its own folder
# and reads no command line.
#
#   tests/gui/fltk.sh BUILD_DIR      (BUILD_DIR holds bin/w317 and bin/w317-batch)
#
# Prints "PASS: name" or "FAIL: name" per check; exits non-zero when any check failed.
set -u
BUILD=$(cd "${1:?usage: tests/gui/fltk.sh BUILD_DIR}" && pwd)
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
W317=$BUILD/bin/w317
BATCH=$BUILD/bin/w317-batch
# Windows whose title begins with the program's name (xdotool's pattern cannot hold the
# caption's Japanese part): the dialog, and while one is shown its message box.
TITLE='^w317'
. "$ROOT/tests/lib/checks.sh"

for f in "$W317" "$BATCH"; do
  [ -x "$f" ] || { fail "$(basename "$f") is built"; exit 1; }
done

. "$ROOT/tests/lib/xvfb.sh"
TMP=$(mktemp -d)
export LANG=C.UTF-8
trap 'xvfb_stop; rm -rf "$TMP"' EXIT
xvfb_start 1024x768x24 "$TMP" || {
  fail "Xvfb runs"
  exit 1
}

# The exchange file: the demo sample when there is one, else a line from (0, 0) to (1000, 0)
# with indicated point 2 at (500, 800) at scale 100.
EXCHANGE=$TMP/JWC_TEMP.TXT
if [ -f "$ROOT/samples/demo/JWC_TEMP.TXT" ]; then
  cp "$ROOT/samples/demo/JWC_TEMP.TXT" "$EXCHANGE"
else
  {
    printf '\xef\xbb\xbf'
    printf '%s\r\n' 'hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100' \
      'hcw 3 3 3 3 3 3 3 3 3 3' 'hch 3 3 3 3 3 3 3 3 3 3' 'hcd 0 0 0 0 0 0 0 0 0 0' \
      'lg0' 'ly0' 'lc2' 'lt1' 'lw1' 'cn1' 'hp2 500 800' '0 0 1000 0'
  } >"$EXCHANGE"
fi
# Restored settings: the dialog at -20, 5, partly off the screen (a position is restored as
# stored, without a check against the screen); an arrow length longer than its typing limit of 8.
SETTINGS=$TMP/w283.dat
{
  printf '\xef\xbb\xbf'
  printf '%s\r\n' -20 5 1 4 1 2 2 1 'L=' '' 0.5 2 2 3.0000000000000 15 2 0 0 1 0 0 0
} >"$SETTINGS"

# A line of length 0 at scale 100.
ZERO=$TMP/zero.txt
{
  printf '\xef\xbb\xbf'
  printf '%s\r\n' 'hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100' 'cn1' \
    'hp2 500 800' '500 500 500 500'
} >"$ZERO"

# folder NAME [with-settings] [EXCHANGE_FILE]: a work folder with an exchange file, the program
# and optionally the settings file; a copy NAME.orig keeps what it held before the run.
folder() {
  local dir=$TMP/$1
  mkdir -p "$dir"
  cp "$W317" "$dir/"
  cp "${3:-$EXCHANGE}" "$dir/JWC_TEMP.TXT"
  [ "${2:-}" = with-settings ] && cp "$SETTINGS" "$dir/"
  cp -a "$dir" "$dir.orig"
}

# message_shown: a second window, the message box, appears within 10 seconds; sets MESSAGE.
message_shown() {
  for _ in $(seq 100); do
    MESSAGE=$(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null | grep -vx "$WIN" | head -n 1)
    [ -n "$MESSAGE" ] && return 0
    sleep 0.1
  done
  return 1
}

# dismiss: Enter on the message box.
dismiss() {
  xdotool windowfocus --sync "$MESSAGE"
  xdotool key Return
}

# message_gone: the message box has closed within 10 seconds.
message_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$TITLE" 2>/dev/null | grep -qx "$MESSAGE" || return 0
    sleep 0.1
  done
  return 1
}

# start_dialog [--no-writes] DIR [ARGS...]: starts the dialog there with ARGS and waits for its
# window; sets PID and WIN. With --no-writes a file-size limit of 0 makes every write to a file fail (the limit's
# signal is ignored, so the write reports the error); the log then goes through a pipe, which the
# limit does not cover.
start_dialog() {
  if [ "$1" = --no-writes ]; then
    shift
    (cd "$1" && trap '' XFSZ && ulimit -f 0 && exec ./w317 "${@:2}") > >(cat >"$1.log") 2>&1 &
  else
    (cd "$1" && exec ./w317 "${@:2}") >"$1.log" 2>&1 &
  fi
  PID=$!
  WIN=$(timeout 20 xdotool search --sync --onlyvisible --name "$TITLE" | head -n 1)
  [ -n "$WIN" ] && xdotool windowfocus --sync "$WIN"
}

# keys KEY...: key presses into the dialog.
keys() {
  xdotool windowfocus --sync "$WIN"
  xdotool key --delay 40 "$@"
}

windows() { xdotool search --onlyvisible --name "$TITLE" 2>/dev/null | wc -l; }

# line FILE N: line N (from 1) of a settings file, without its byte-order mark and CR.
line() { sed -n "${2}p" "$1" | sed $'s/^\xef\xbb\xbf//; s/\r$//'; }

# batch NAME [ARGS...]: the headless run with ARGS on a fresh copy of the folder NAME.orig, for
# comparison.
batch() {
  cp -a "$TMP/$1.orig" "$TMP/$1.batch"
  "$BATCH" --folder "$TMP/$1.batch" "${@:2}" >/dev/null 2>&1
}

# same_files A B: the exchange and settings files of folder A equal those of folder B.
same_files() { cmp -s "$1/JWC_TEMP.TXT" "$2/JWC_TEMP.TXT" && cmp -s "$1/w283.dat" "$2/w283.dat"; }

# Two things xdotool cannot do, in a small X client:
#   x11 close WINDOW   sends WM_DELETE_WINDOW, what a window manager sends when the close box is
#                      clicked (Xvfb runs no window manager);
#   x11 map KEYSYM...  gives each keysym a key of its own for the whole test. xdotool would bind
#                      a keysym without a key to a spare key only while pressing it, and a dialog
#                      that reads the key late, on a busy machine, then finds it bound elsewhere.
cc -x c -o "$TMP/x11" - -lX11 <<'EOF_C'
#include <X11/Xlib.h>
#include <stdlib.h>
#include <string.h>
static int map(Display* d, int n, char** names) {
  int min, max, per;
  XDisplayKeycodes(d, &min, &max);
  KeySym* old = XGetKeyboardMapping(d, min, max - min + 1, &per);
  int code = max;
  for (int i = 0; i < n; ++i, --code) {
    for (;; --code) {  /* the next key without any symbol */
      if (code < min) return 1;
      int j = 0;
      while (j < per && old[(code - min) * per + j] == NoSymbol) ++j;
      if (j == per) break;
    }
    KeySym sym = XStringToKeysym(names[i]);
    XChangeKeyboardMapping(d, code, 1, &sym, 1);
  }
  XFree(old);
  return 0;
}
int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d || argc < 3) return 1;
  int rc = 0;
  if (strcmp(argv[1], "map") == 0) {
    rc = map(d, argc - 2, argv + 2);
  } else {
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = strtoul(argv[2], NULL, 0);
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
  }
  XCloseDisplay(d);
  return rc;
}
EOF_C
# The Japanese characters typed below, 寸 and 法, by their keysyms.
"$TMP/x11" map U5BF8 U6CD5

# --- OK with Enter on a restored dialog that the user moved ---
folder enter with-settings
start_dialog "$TMP/enter"
check "the dialog opens where the settings file puts it" \
  test "$(xdotool getwindowgeometry "$WIN" | sed -n 's/ *Position: \([0-9,-]*\).*/\1/p')" = -20,5
check "the client area is 494 × 406" \
  test "$(xdotool getwindowgeometry "$WIN" | sed -n 's/ *Geometry: //p')" = 494x406
xdotool windowmove --sync "$WIN" 230 140
keys Return
check "Enter closes the dialog" ended
batch enter
check "Enter writes the exchange file of the headless run" \
  cmp -s "$TMP/enter/JWC_TEMP.TXT" "$TMP/enter.batch/JWC_TEMP.TXT"
check "Enter saves the settings of the headless run" \
  cmp -s <(tail -n +3 "$TMP/enter/w283.dat") <(tail -n +3 "$TMP/enter.batch/w283.dat")
check "the saved position is where the window was" \
  test "$(line "$TMP/enter/w283.dat" 1),$(line "$TMP/enter/w283.dat" 2)" = 230,140

# --- Alt+Y on the dialog as restored: the same bytes as the headless run ---
folder alty with-settings
start_dialog "$TMP/alty"
keys alt+y
check "Alt+Y closes the dialog" ended
batch alty
check "Alt+Y writes both files byte for byte as the headless run" \
  same_files "$TMP/alty" "$TMP/alty.batch"

# --- Esc, Alt+N, Enter on Cancel and the close box leave every file as it was ---
# Shift+Tab twice from the first control reaches the Cancel button (the preview button is the
# last stop), which then takes Enter.
n=0
for way in Escape alt+n "shift+Tab shift+Tab Return" close-box; do
  n=$((n + 1))
  folder "cancel-$n" with-settings
  start_dialog "$TMP/cancel-$n"
  xdotool windowmove --sync "$WIN" 300 200
  if [ "$way" = close-box ]; then "$TMP/x11" close "$WIN"; else keys $way; fi
  check "$way closes the dialog" ended
  check "$way writes nothing" diff -r "$TMP/cancel-$n" "$TMP/cancel-$n.orig"
done

# --- OK without a settings file: no text type is chosen, so OK is refused ---
folder refused
start_dialog "$TMP/refused"
keys Return
check "a refused OK shows its message in a second window" message_shown
check "a refused OK writes nothing" diff -r "$TMP/refused" "$TMP/refused.orig"
dismiss
check "the message box closes" message_gone
check "the dialog stays open after the message" test "$(windows)" = 1 -a -d "/proc/$PID"
# The refusal moved the focus to the text-type list: Down chooses its first item, and OK passes.
keys Down Return
check "OK passes once the text type is chosen" ended
check "the refused check focused the text-type list" test "$(line "$TMP/refused/w283.dat" 5)" = 0

# --- A line of length 0: OK shows the zero-length message, then the dialog closes ---
folder zero with-settings "$ZERO"
start_dialog "$TMP/zero"
keys Return
check "a zero length shows its message" message_shown
dismiss
check "the dialog closes after the zero-length message" ended
batch zero
check "a zero length leaves the exchange file as it was" \
  cmp -s "$TMP/zero/JWC_TEMP.TXT" "$TMP/zero.orig/JWC_TEMP.TXT"
check "a zero length saves the settings of the headless run" \
  cmp -s "$TMP/zero/w283.dat" "$TMP/zero.batch/w283.dat"

# --- Every line of a range selection (--all): the dialog as usual, the records of the headless
# run with --all ---
folder all with-settings "$ROOT/samples/outline/JWC_TEMP.TXT"
start_dialog "$TMP/all" --all
check "--all opens the dialog" test -n "$WIN"
keys Return
check "--all: Enter closes the dialog" ended
batch all --all
check "--all: Enter writes the exchange file of w317-batch --all" \
  cmp -s "$TMP/all/JWC_TEMP.TXT" "$TMP/all.batch/JWC_TEMP.TXT"
check "--all: the file opens with the notice of six dimensions" \
  grep -q "^h#6" <(iconv -f CP932 -t UTF-8 "$TMP/all/JWC_TEMP.TXT")

# --- The quick start with valid settings: the run's files, and no window ever shows ---
folder quick with-settings
(cd "$TMP/quick" && exec ./w317 --quick) >"$TMP/quick.log" 2>&1 &
PID=$!
SEEN=0
for _ in $(seq 100); do
  [ "$(windows)" = 0 ] || SEEN=1
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.1
done
check "--quick with valid settings ends by itself" ended
check "--quick with valid settings shows no window" test $SEEN = 0
batch quick
check "--quick writes the files of the headless run" same_files "$TMP/quick" "$TMP/quick.batch"

# --- The quick start without settings: the dialog with the text-type message, then as usual ---
folder quick-first
start_dialog "$TMP/quick-first" --quick
check "--quick without settings opens the dialog" test -n "$WIN"
check "--quick without settings shows the refusal over it" message_shown
check "--quick's refusal writes nothing" diff -r "$TMP/quick-first" "$TMP/quick-first.orig"
dismiss
# The focus is on the text-type list: Down chooses its first item and Enter draws.
keys Down Return
check "Enter after choosing a text type draws" ended
check "the refusal focused the text-type list" test "$(line "$TMP/quick-first/w283.dat" 5)" = 0
check "the dialog's run writes the exchange file" \
  test "$(head -c 3 "$TMP/quick-first/JWC_TEMP.TXT" | od -An -tx1 | tr -d ' ')" = efbbbf -a \
  "$(wc -l <"$TMP/quick-first/JWC_TEMP.TXT")" -gt 10

# --- --arc: the picked arc's length with the same dialog; with --all no run, only a message ---
folder arc with-settings "$ROOT/samples/arc/JWC_TEMP.TXT"
start_dialog "$TMP/arc" --arc
keys Return
check "--arc: Enter closes the dialog" ended
batch arc --arc
check "--arc writes the files of the headless run with --arc" \
  same_files "$TMP/arc" "$TMP/arc.batch"
check "--arc draws the dimension arc" grep -q '^ci 0 0 7800 ' "$TMP/arc/JWC_TEMP.TXT"
folder arc-all with-settings "$ROOT/samples/arc/JWC_TEMP.TXT"
(cd "$TMP/arc-all" && exec ./w317 --arc --all) >"$TMP/arc-all.log" 2>&1 &
PID=$!
WIN=none
check "--arc --all shows a message" message_shown
check "--arc --all opens no dialog" test "$(windows)" = 1
dismiss
check "--arc --all ends after its message" ended
check "--arc --all writes nothing" diff -r "$TMP/arc-all" "$TMP/arc-all.orig"

# --- Saves that fail: a message for the exchange file, then one for the settings file ---
folder full with-settings
start_dialog --no-writes "$TMP/full"
keys Return
check "a failed save of the exchange file shows a message" message_shown
dismiss
check "the first message box closes" message_gone
check "a failed save of the settings file shows a second message" message_shown
dismiss
check "the dialog closes after the messages" ended
check "a failed save leaves no exchange file for the host to draw" test ! -e "$TMP/full/JWC_TEMP.TXT"
check "a failed save keeps the previous settings" \
  cmp -s "$TMP/full/w283.dat" "$TMP/full.orig/w283.dat"

# --- Every control in tab order, from the first list to the last field ---
# Lists step with Down or Up, edits take typed text (Tab selects their text, typing replaces it),
# check boxes toggle with Space, radio groups step with Right. The prefix gets 33 characters,
# Japanese first; its typing limit of 32 keeps 32.
folder tabs with-settings
start_dialog "$TMP/tabs"
keys Down Tab Down Tab Down Tab 2 Tab
keys U5BF8 U6CD5
xdotool type --delay 40 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
keys Tab s Tab minus 1 Tab Down Tab 4 Tab 3 0 Tab space Tab space Tab Up Tab Right Tab Right \
  Tab space Tab space Tab 5 Tab 6 Tab 9 Return
check "Tab and typing close the dialog with OK" ended
EXPECTED="2 5 2 3 1 2 寸法xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx s -1 5 6 4 30 9 1 1 0 1 1 1"
ACTUAL=$(for n in $(seq 3 22); do line "$TMP/tabs/w283.dat" "$n"; done | tr '\n' ' ')
check "every control is reached in tab order and keeps what was entered" \
  test "$ACTUAL" = "$EXPECTED "
[ "$ACTUAL" = "$EXPECTED " ] || echo "  saved: $ACTUAL"

# --- The preview pane ---
# The restored dialog stands at -20, 5, partly off the screen's left edge.
position() { xdotool getwindowgeometry "$WIN" | sed -n 's/ *Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'; }
size() { xdotool getwindowgeometry "$WIN" | sed -n 's/ *Geometry: //p'; }
. "$ROOT/tests/lib/pane.sh"
folder pane with-settings
start_dialog "$TMP/pane"
keys alt+p
check "Alt+P widens the window by the pane" sized 814x406
check "the wider window is pulled onto the screen" test "$(position)" = "0 5"
# The fixture's Edit1 holds 1.
one_window() { test "$(windows)" = 1; }
check_pane_follows "$TMP" BackSpace 1
keys alt+p Escape
check "Esc closes the dialog with the pane open" ended
check "Esc with the pane open writes nothing" diff -r "$TMP/pane" "$TMP/pane.orig"

# OK after the same typing, once with the pane closed and once open: the same bytes but the
# position, which the pane's opening pulled onto the screen.
folder pane-closed with-settings
start_dialog "$TMP/pane-closed"
keys Tab Tab Tab Tab x y alt+y
check "OK with the pane closed" ended
folder pane-open with-settings
start_dialog "$TMP/pane-open"
keys alt+p Tab Tab Tab Tab Tab x y alt+y
check "OK with the pane open" ended
check "OK writes the same exchange file with the pane open as closed" \
  cmp -s "$TMP/pane-open/JWC_TEMP.TXT" "$TMP/pane-closed/JWC_TEMP.TXT"
check "and the same settings" \
  cmp -s <(tail -n +3 "$TMP/pane-open/w283.dat") <(tail -n +3 "$TMP/pane-closed/w283.dat")
check "the stored position is the pulled-back one" \
  test "$(line "$TMP/pane-open/w283.dat" 1),$(line "$TMP/pane-open/w283.dat" 2)" = 0,5
check "the pane's state is remembered in w317.ini" \
  test "$(od -An -tx1 "$TMP/pane-open/w317.ini" | tr -d ' \n')" = efbbbf5072657669657750616e653d310d0a
check "a dialog that never opened the pane writes no w317.ini" test ! -e "$TMP/pane-closed/w317.ini"
cp "$EXCHANGE" "$TMP/pane-open/JWC_TEMP.TXT"
start_dialog "$TMP/pane-open"
check "the next dialog opens with the pane" test "$(size)" = 814x406
keys Escape
ended


# --- The chain mode (--chain): its own check boxes in place of the information panel ---
. "$ROOT/tests/lib/chain.sh"
# chain_folder NAME [INI_LINE]: a work folder with the plan, the restored settings with the
# dialog at 100, 100 (wholly on the screen, with the pane too), and a w317.ini holding INI_LINE;
# a copy NAME.orig keeps what it held before the run.
chain_folder() {
  local dir=$TMP/$1
  mkdir -p "$dir"
  cp "$W317" "$dir/"
  chain_plan >"$dir/JWC_TEMP.TXT"
  { printf '\xef\xbb\xbf%s\r\n%s\r\n' 100 100 && tail -n +3 "$SETTINGS"; } >"$dir/w283.dat"
  [ -n "${2:-}" ] && printf '\xef\xbb\xbf%s\r\n' "$2" >"$dir/w317.ini"
  cp -a "$dir" "$dir.orig"
}
lines_of() { wc -l <"$1"; }

# The plain run's dialog on the same plan shows the information panel.
chain_folder chain-plain
start_dialog "$TMP/chain-plain"
check "the plain run's dialog is photographed" dialog_shot "$TMP/chain-plain.png"
check "the plain run's dialog shows the information panel" \
  test "$(memo_pixels "$TMP/chain-plain.png")" -gt 1000
keys Escape
ended

# Restored from w317.ini without the top side; Enter writes what w317-batch --chain writes there.
chain_folder chain-restored ChainTop=0
start_dialog "$TMP/chain-restored" --chain
check "--chain: the dialog is photographed" dialog_shot "$TMP/chain-restored.png"
check "--chain: the check boxes stand in place of the information panel" \
  shows_check_boxes "$TMP/chain-restored.png"
keys Return
check "--chain: Enter closes the dialog" ended
batch chain-restored --chain
check "--chain: Enter writes both files as w317-batch --chain with the same w317.ini" \
  same_files "$TMP/chain-restored" "$TMP/chain-restored.batch"
check "--chain: an unchanged dialog leaves w317.ini as it was" \
  cmp -s "$TMP/chain-restored/w317.ini" "$TMP/chain-restored.orig/w317.ini"
batch chain-plain --chain
check "--chain: without the top side there are fewer records than with every side" \
  test "$(lines_of "$TMP/chain-restored/JWC_TEMP.TXT")" -lt \
  "$(lines_of "$TMP/chain-plain.batch/JWC_TEMP.TXT")"

# The pane follows the check boxes toggled with the keyboard; OK remembers them in w317.ini.
chain_folder chain-toggled
start_dialog "$TMP/chain-toggled" --chain
keys alt+p
check "--chain: Alt+P widens the window by the pane" sized 814x406
check "--chain: the pane shows the chains" \
  pane_shows "$TMP/chain-pane-0.png" shows_chains
# Back from the preview button past Cancel and OK: 全体寸法, then 左 two stops before it.
keys shift+Tab shift+Tab shift+Tab space
check "--chain: Space on 全体寸法 changes the pane" \
  pane_shows "$TMP/chain-pane-1.png" other_chains "$TMP/chain-pane-0.png"
keys shift+Tab shift+Tab space
check "--chain: Space on 左 changes the pane" \
  pane_shows "$TMP/chain-pane-2.png" other_chains "$TMP/chain-pane-1.png"
keys alt+y
check "--chain: Alt+Y closes the dialog" ended
check "--chain: w317.ini remembers the pane, 左 and 全体寸法" \
  cmp -s "$TMP/chain-toggled/w317.ini" \
  <(printf '\xef\xbb\xbfPreviewPane=1\r\nChainLeft=0\r\nChainOverall=0\r\n')
cp "$TMP/chain-toggled/w317.ini" "$TMP/chain-toggled.orig/"
batch chain-toggled --chain
check "--chain: OK writes the records of w317-batch --chain with that w317.ini" \
  same_files "$TMP/chain-toggled" "$TMP/chain-toggled.batch"
check "--chain: without the left side and the overall row there are fewer records" \
  test "$(lines_of "$TMP/chain-toggled/JWC_TEMP.TXT")" -lt \
  "$(lines_of "$TMP/chain-plain.batch/JWC_TEMP.TXT")"

exit $FAILED
