# The Wine prefix and display that the Windows tests run in. Sourced (after tests/lib/xvfb.sh).
#
# The test command boots one prefix for its whole run (wine_prefix_boot) and hands it to the
# tests through WINEPREFIX and W317_WINE_DISPLAY, the display its desktop lives on; a test script
# run by itself boots its own (wine_session_start). Every Wine process of a prefix shares one
# persistent wineserver, which keeps the programs' start-up short and is unaffected by a file-size
# limit that a test puts on one program.

export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="

# ja COMMAND...: runs a command in the Japanese locale. Wine takes its code pages from the Unix
# locale: only under ja_JP.UTF-8 does cmd.exe read a batch file in code page 932, as on the
# Japanese Windows of the CAD program's users.
ja() { LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "$@"; }

# wine_run OUT ERR PROGRAM [ARGUMENT...]: runs a Windows program under Wine, its standard output
# and error in the files OUT and ERR, and returns its exit status. Now and then, with programs of
# one prefix starting side by side, Wine ends at once with an error status before the program has
# printed a byte; such a start is tried once more, and said on standard error. A program that
# fails by itself prints why, or fails the same way again.
wine_run() {
  local out=$1 err=$2 status
  shift 2
  wine "$@" </dev/null >"$out" 2>"$err"
  status=$?
  if [[ $status -ne 0 && ! -s $out && ! -s $err ]]; then
    echo "wine_run: Wine ended with $status before $1 printed anything; once more" >&2
    wine "$@" </dev/null >"$out" 2>"$err"
    status=$?
  fi
  return $status
}

# wine_prefix_boot DIR: makes a prefix in DIR under the Japanese locale, on the display in
# DISPLAY, with the IPA Gothic fonts standing in for the Windows fonts that Wine lacks (the
# dialog's text and its photograph), and leaves its wineserver and services running until
# wine_prefix_end.
wine_prefix_boot() {
  export WINEPREFIX=$1
  mkdir -p "$WINEPREFIX" || return 1
  ja wineboot -i >/dev/null 2>&1 || { echo "wineboot -i failed" >&2; return 1; }
  wineserver -w
  local f
  for f in ipag.ttf ipagp.ttf; do
    if [[ -f /usr/share/fonts/opentype/ipafont-gothic/$f ]]; then
      cp "/usr/share/fonts/opentype/ipafont-gothic/$f" "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
  done
  local key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
  if ! wine_registry "[$key]" '"Tahoma"="IPAPGothic"' '"MS Shell Dlg"="IPAPGothic"' \
    '"MS Shell Dlg 2"="IPAPGothic"' '"ＭＳ ゴシック"="IPAGothic"'; then
    echo "regedit of the font substitutes failed" >&2
    return 1
  fi
  wineserver -w
  wineserver -p || { echo "wineserver -p failed" >&2; return 1; }
  # Wine's background services start with the first program and outlive it, holding on to its
  # standard streams: this first program's streams lead nowhere.
  wineboot </dev/null >/dev/null 2>&1 || { echo "starting Wine's services failed" >&2; return 1; }
}

# wine_prefix_end: stops every Wine process of the prefix and its wineserver.
wine_prefix_end() {
  [[ -n ${WINEPREFIX:-} ]] && wineserver -k >/dev/null 2>&1
  return 0
}

# wine_registry LINES...: loads registry lines (UTF-16, as regedit wants non-ASCII text).
wine_registry() {
  local file
  file=$(mktemp --suffix=.reg)
  {
    printf '\xFF\xFE'
    printf '%s\r\n' "Windows Registry Editor Version 5.00" "" "$@" | iconv -f UTF-8 -t UTF-16LE
  } >"$file"
  wine regedit /S "$file" >/dev/null 2>&1
  local status=$?
  rm -f "$file"
  return $status
}

# wine_session_start DIR: the prefix and display for a test script: those that the test command
# booted when it gives W317_WINE_DISPLAY, else a display and a prefix of the script's own under
# DIR. Sets WINE_OWN to 1 when the script owns them.
wine_session_start() {
  if [[ -n ${W317_WINE_DISPLAY:-} && -n ${WINEPREFIX:-} ]]; then
    export DISPLAY=$W317_WINE_DISPLAY
    WINE_OWN=0
    return 0
  fi
  WINE_OWN=1
  xvfb_start 1280x1024x24 "$1" && wine_prefix_boot "$1/prefix"
}

# wine_session_end: ends what wine_session_start made for the script itself.
wine_session_end() {
  [[ ${WINE_OWN:-0} = 1 ]] || return 0
  wine_prefix_end
  xvfb_stop
}

# wine_registry_now KEY NAME: the registry lines that give NAME of KEY back the value it has now:
# the key and the value, the key and the value's removal when the key has no such value, or the
# key's removal when there is no such key.
wine_registry_now() {
  local found type data
  found=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -nE "s/^ +$2 +(REG_[A-Z_]+) +(.*)$/\1 \2/p" | head -n 1)
  if [[ -z $found ]]; then
    if wine reg query "$1" >/dev/null 2>&1; then
      printf '%s\n' "[$1]" "\"$2\"=-"
    else
      printf '%s\n' "[-$1]"
    fi
    return 0
  fi
  type=${found%% *} data=${found#* }
  case $type in
    REG_SZ)
      data=${data//\\/\\\\}
      printf '%s\n' "[$1]" "\"$2\"=\"${data//\"/\\\"}\""
      ;;
    REG_DWORD) printf '%s\n' "[$1]" "$(printf '"%s"=dword:%08x' "$2" "$((data))")" ;;
    *) return 1 ;;
  esac
}

# wine_activate WINDOW: clicks the empty part of a dialog's bottom band, between Cancel and the
# preview button, as the user's first click would: nothing else gives a window the keyboard
# without a window manager. Waits (10 s at most) until Wine has taken the click: it then stamps
# the process's user time (_NET_WM_USER_TIME) and activates the window before it reads the events
# that follow.
wine_activate() {
  local stamp before _
  stamp=$(xprop -id "$1" _NET_WM_USER_TIME_WINDOW 2>/dev/null | sed -n 's/.*window id # //p')
  stamp=${stamp:-$1}
  before=$(xprop -id "$stamp" _NET_WM_USER_TIME 2>/dev/null)
  xdotool mousemove --window "$1" 295 385 click 1 2>/dev/null
  for _ in $(seq 100); do
    [[ $(xprop -id "$stamp" _NET_WM_USER_TIME 2>/dev/null) != "$before" ]] && return 0
    sleep 0.1
  done
  return 1
}
