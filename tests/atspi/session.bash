# What run-on-bus and run-hear-a-game share, sourced by both: whether a missing piece fails
# or skips, and a display with openbox on it that ends with the script however it ends.
# Each program runs in a process group of its own, watched by a guard that ends the group
# once the script is gone: an EXIT trap does not run when the script is killed.
# The caller names itself in $me and what it needs in $what_for.

# Missing pieces fail where CI runs, where QUORREL_REQUIRE_ATSPI=1 or QUORREL_X11_REQUIRED
# says they must be there, and where a display range is given; elsewhere they skip (77).
session_required() {
  [[ -n "${CI:-}" && "${CI:-}" != 0 && "${CI:-}" != false ]] ||
    [[ "${QUORREL_REQUIRE_ATSPI:-0}" == 1 ]] || [[ -n "${QUORREL_X11_REQUIRED+set}" ]] ||
    [[ -n "${QUORREL_XVFB_DISPLAYS:-}" ]]
}
skip() {
  if session_required; then
    echo "$me: $1, and this run requires $what_for" >&2
    exit 1
  fi
  echo "$me: skipped: $1"
  exit 77
}

# Ends process group $1 once this script has ended. Fd 9, the screen reader test's lock,
# is not kept by the guard, nor by anything started here.
guard_group() {
  local script=$$ group=$1
  (
    trap '' INT TERM HUP QUIT
    exec </dev/null >/dev/null 2>&1 9>&-
    tail -s 0.2 --pid="$script" -f /dev/null
    kill -TERM -- "-$group" 2>/dev/null || exit 0
    for _ in $(seq 20); do kill -0 -- "-$group" 2>/dev/null || exit 0; sleep 0.1; done
    kill -KILL -- "-$group" 2>/dev/null || true
  ) &
}

# Starts Xvfb with a screen of $1 (WxHxD) and exports DISPLAY and xvfb_pid. Xvfb says which
# display it took once it takes clients (-displayfd): the first free one of
# QUORREL_XVFB_DISPLAYS ("first-last") where that is set, else any free one.
start_xvfb() {
  local displays=("") said
  if [[ -n "${QUORREL_XVFB_DISPLAYS:-}" ]]; then
    local range=$QUORREL_XVFB_DISPLAYS
    mapfile -t displays < <(seq "${range%%-*}" "${range##*-}" | sed 's/^/:/')
  fi
  said=$(mktemp)
  for display in "${displays[@]}"; do
    : >"$said"
    # shellcheck disable=SC2086 # no display given: no argument
    setsid Xvfb $display -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$said" 9>&- >/dev/null 2>&1 &
    xvfb_pid=$!
    guard_group "$xvfb_pid"
    for _ in $(seq 400); do
      [[ $(wc -l <"$said") -ge 1 ]] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    if [[ $(wc -l <"$said") -ge 1 ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
      export DISPLAY=":$(head -n 1 "$said")"
      rm -f "$said"
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  rm -f "$said"
  skip "Xvfb found no free display${QUORREL_XVFB_DISPLAYS:+ in $QUORREL_XVFB_DISPLAYS}"
}

# Starts openbox on DISPLAY and exports wm_pid once it has taken over the display, which it
# says by running its start-up command: then it gives the game's windows the keyboard
# focus as they open.
start_openbox() {
  local ready
  ready=$(mktemp -d)
  setsid openbox --sm-disable --startup "touch $ready/up" 9>&- >/dev/null 2>&1 &
  wm_pid=$!
  guard_group "$wm_pid"
  for _ in $(seq 200); do
    [[ -e $ready/up ]] && break
    sleep 0.05
  done
  [[ -e $ready/up ]] || { rm -rf "$ready"; skip "openbox did not start"; }
  rm -rf "$ready"
}

# Runs "$@" under `timeout $1` in a group of its own, guarded, and returns its status.
run_guarded() {
  local limit=$1 pid
  shift
  setsid timeout "$limit" "$@" 9>&- &
  pid=$!
  guard_group "$pid"
  wait "$pid"
}
