#!/usr/bin/env bash
# scripts/pcscd-sim as a person or scripts/run uses it: start in the background with
# two keys, refuse a second start, list the readers, stop by PID; and a bad driver path
# or a bad serial number is refused before anything starts.
#   pcscd_sim_script_test.sh SCRIPT DRIVER
set -uo pipefail
script="$1"
driver="$2"
probe="$(dirname "$driver")/ombrel_pcsc_probe"
dir="$(mktemp -d)"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cleanup() { bash "$script" stop "$dir" >/dev/null 2>&1; rm -rf "$dir"; }
trap cleanup EXIT

# Refused before starting anything.
bash "$script" start --driver "$dir/missing.so" "$dir/a" 1 >/dev/null 2>&1 && fail "missing driver accepted"
bash "$script" start --driver "$driver" "$dir/a" 1 XYZ >/dev/null 2>&1 && fail "bad serial accepted"
bash "$script" start --driver "$driver" "$dir/a" 3 >/dev/null 2>&1 && fail "three keys accepted"
[[ -e "$dir/a/pcscd.pid" ]] && fail "a refused start left a PID file"

if ! bash "$script" start --driver "$driver" "$dir" 2 12345678 9abcdef0; then
  fail "start with two keys"
  exit 1
fi
pid="$(cat "$dir/pcscd.pid")"
[[ "$(cat "/proc/$pid/comm" 2>/dev/null)" == "pcscd" ]] || fail "pcscd.pid does not name pcscd"

expected="Halvorn Ombrel FIDO2 Security Key 00 00
Halvorn Ombrel FIDO2 Security Key 01 00"
[[ "$("$probe" list)" == "$expected" ]] || fail "readers listed: $("$probe" list)"
grep -qx "key.serial 12345678" "$dir/key0.state" || fail "key 0 serial not in its state file"
grep -qx "key.serial 9ABCDEF0" "$dir/key1.state" || fail "key 1 serial not in its state file"

out="$(bash "$script" start --driver "$driver" "$dir/other" 1 2>&1)" && fail "second pcscd started"
[[ "$out" == *"another pcscd is running"* ]] || fail "no reason given for refusing: $out"

bash "$script" stop "$dir" >/dev/null || fail "stop"
state="$(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)"
[[ -z "$state" || "$state" == "Z" ]] || fail "pcscd $pid still running after stop"
[[ -e "$dir/pcscd.pid" ]] && fail "PID file left after stop"
"$probe" alive && fail "the service still answers after stop"
bash "$script" stop "$dir" >/dev/null || fail "a second stop is not harmless"

[[ $failures -eq 0 ]] && echo "PASS" || echo "$failures failure(s)"
exit $((failures != 0))
