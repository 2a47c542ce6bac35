# A private X display for the dialog tests. Sourced.
#
# Xvfb picks a display number that no other server holds and writes it to the descriptor given
# with -displayfd, so that runs started at the same time on one machine never share a display.

# xvfb_start SCREEN DIR: starts Xvfb with the screen WIDTHxHEIGHTxDEPTH, its log in DIR; exports
# DISPLAY and sets XVFB_PID once the server accepts clients (within 30 seconds). -noreset: a
# server resets when its last client leaves, which would drop key mappings a test made and
# refuse connections for a moment.
xvfb_start() {
  local screen=$1 dir=$2 _
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/xvfb.display" \
    >"$dir/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 300); do
    [[ -s $dir/xvfb.display ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  [[ -s $dir/xvfb.display ]] || { cat "$dir/xvfb.log" >&2; return 1; }
  export DISPLAY=:$(head -n 1 "$dir/xvfb.display")
  for _ in $(seq 300); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  cat "$dir/xvfb.log" >&2
  return 1
}

# xvfb_stop: ends the server that xvfb_start started.
xvfb_stop() {
  [[ -n ${XVFB_PID:-} ]] || return 0
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
}
