#!/usr/bin/env bash
# The Windows probe under Wine, through the forwarder winscard.dll, against the real pcscd
# serving the simulated key. Run by scripts/test-windows inside a private mount and PID
# namespace (unshare -m -p -f --mount-proc), so that this pcscd never meets another.
#   on_pcscd.sh BUILD_DIR [DRIVER]
set -uo pipefail
build="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
driver="${2:-}"
[ -n "$driver" ] || driver="$root/build-test/sim/ifd/libombrel_sim_ifd.so"
readonly SERIAL=5EC0D1CE
readonly STEP_LIMIT_TENTHS=600  # only ends a run that would hang
dir="$build/pcscd"
wine64=/usr/lib/wine/wine64
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winscard=n"

fail() { echo "FAIL $*"; }
# pcscd's socket directory of this namespace only.
# Where the folder is missing and cannot be made (a user namespace), /run is private first.
if [ ! -d /run/pcscd ] && ! mkdir -p /run/pcscd 2>/dev/null; then
  mount -t tmpfs tmpfs /run && mkdir -p /run/pcscd
fi
mount -t tmpfs tmpfs /run/pcscd || { fail "a private /run/pcscd"; exit 1; }
rm -rf "$dir" && mkdir -p "$dir"
pcscd_sim() { bash "$root/scripts/pcscd-sim" "$@" >>"$dir/pcscd-sim.log" 2>&1; }
stop_all() { pcscd_sim stop "$dir"; /usr/lib/wine/wineserver -k 2>/dev/null; }
trap stop_all EXIT

pcscd_sim start --driver "$driver" "$dir" 1 "$SERIAL" || { fail "pcscd with the simulated key"; cat "$dir/pcscd-sim.log"; exit 1; }
cd "$build/bin" || exit 1
"$wine64" ombrel_windows_probe.exe key "$SERIAL"

# Waits until the watching probe has printed `line` (or has ended).
wait_for_line() {
  local i
  for ((i = 0; i < STEP_LIMIT_TENTHS; i++)); do
    grep -q "$1" "$dir/watch.log" 2>/dev/null && return 0
    kill -0 "$watcher" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# The key pulled out and plugged in again: pcscd restarted without it, then with it.
"$wine64" ombrel_windows_probe.exe watch >"$dir/watch.log" 2>&1 &
watcher=$!
if wait_for_line "the key is there"; then
  pcscd_sim stop "$dir" && pcscd_sim start --driver "$driver" "$dir" 0 || fail "pcscd restarted without the key"
  if wait_for_line "the key left"; then
    pcscd_sim stop "$dir" && pcscd_sim start --driver "$driver" "$dir" 1 "$SERIAL" || fail "pcscd restarted with the key"
  fi
fi
wait "$watcher"
tr -d '\r' <"$dir/watch.log"
echo "end to end: done"
