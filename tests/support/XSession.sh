# shellcheck shell=bash
# Shared by the session tests that drive a real program on a private X server (sourced, not run):
# failing with a reason, polling with a time limit inside the session's budget, ending a process
# of the session's own, starting Xvfb on a display of its own, and typing a key into a window.
#
# The sourcing script sets kBudgetSeconds (the whole session's limit in seconds, below its CTest
# timeout) and `work` (a folder of its own) before it calls these.

fail() {
  echo "FAIL: $*" >&2
  # A server that went away takes everything after it down: say so, with its own words.
  if [ -n "${xvfb_pid:-}" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "the X server had ended: $(cat "$work/xvfb.log" 2>/dev/null)" >&2
  fi
  exit 1
}

# Polls a condition (a command) every 0.1 s for at most the given seconds, and never beyond the
# session's budget.
wait_for() {
  local limit=$((SECONDS + $1))
  shift
  [ "$limit" -le "$kBudgetSeconds" ] || limit=$kBudgetSeconds
  until "$@"; do
    [ "$SECONDS" -lt "$limit" ] || return 1
    sleep 0.1
  done
}

# Ends a process of ours: politely first, then for certain.
stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Starts Xvfb with a screen of the given size ("1280x1024") on a display of its own, sets xvfb_pid
# and points DISPLAY at it once it answers a client. Returns 1 when no server comes up;
# $work/xvfb.log then says why. The server repeats no key (-r): a key held by mistake can type
# nothing more than its one press. It never resets (-noreset): by default an X server starts over
# whenever its last client leaves, and a client connecting in that moment (the window manager or
# the program, right after the check below has left) is refused.
#
# The display is named, never left to -displayfd: a server searching for a free number binds and
# closes the sockets of every number it passes, and can remove a running server's socket file on
# the way. Given a number, Xvfb takes that display's lock file before it makes any socket, so two
# sessions that try one number at once leave one server running and the other ending at once with
# "Server is already active"; that one then tries the next number. A server is ours once the lock
# file names its process id, so a client never mistakes another session's server for it. Numbers
# start from this process's id, apart from the 99 and up that xvfb-run picks from.
start_x_server() {
  local first=$((200 + $$ % 700)) number
  for number in $(seq "$first" $((first + 40))); do
    [ ! -e "/tmp/.X$number-lock" ] || continue
    Xvfb ":$number" -screen 0 "${1}x24" -nolisten tcp -noreset -r 2>"$work/xvfb.log" &
    xvfb_pid=$!
    export DISPLAY=":$number"
    wait_for 30 x_server_settled "$number" || return 1
    kill -0 "$xvfb_pid" 2>/dev/null && return 0
    wait "$xvfb_pid" 2>/dev/null || true
    grep -q 'already active' "$work/xvfb.log" || return 1
  done
  return 1
}

# True once the server started last has ended, or holds the display's lock and answers a client.
x_server_settled() {
  kill -0 "$xvfb_pid" 2>/dev/null || return 0
  [ "$({ tr -d ' \n' <"/tmp/.X$1-lock"; } 2>/dev/null)" = "$xvfb_pid" ] &&
    xdotool getmouselocation >/dev/null 2>&1
}

holds_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Types a key (an xdotool key name) into a window as a keyboard would: once the window holds the
# input focus, the press and the release both go through the XTEST extension to wherever the focus
# is. (xdotool's --window sends the release to that window instead, which fails when the press has
# closed it, and the key would stay held.) Returns 1 when the window never gets the focus.
type_key() {
  wait_for 20 holds_focus "$1" || return 1
  xdotool key "$2"
}
