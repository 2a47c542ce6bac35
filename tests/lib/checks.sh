# The checks of the shell tests: one line "PASS: name" or "FAIL: name" each, and FAILED set to 1
# once one has failed (the script's exit status). Sourced by the dialog and host tests.

FAILED=0

pass() { echo "PASS: $1"; }
fail() {
  echo "FAIL: $1"
  FAILED=1
}

# check NAME COMMAND...: runs the command and reports it as NAME; returns 1 when it failed, so
# that a script can show what it knows of the failure.
check() {
  local name=$1
  shift
  if "$@"; then
    pass "$name"
  else
    fail "$name"
    return 1
  fi
}

# gone WINDOW: waits until WINDOW no longer shows (10 s at most). The script defines `windows`,
# which lists the windows it watches.
gone() {
  for _ in $(seq 100); do
    windows | grep -qx "$1" || return 0
    sleep 0.1
  done
  return 1
}

# ended: the process PID has ended (30 s at most); one that has not is stopped, so that the next
# case starts alone.
ended() {
  for _ in $(seq 300); do
    kill -0 "$PID" 2>/dev/null || return 0
    sleep 0.1
  done
  kill "$PID" 2>/dev/null
  return 1
}
