#!/usr/bin/env bash
# The manager as the package installs it starts on a display-less platform and finds a
# simulated key served by the real pcscd: it reads the key's version through the service.
#   package_on_pcscd.sh ROOT_DIR PCSCD_SIM DRIVER
set -uo pipefail
root="$1" script="$2" driver="$3"
manager="$root/usr/bin/ombrel-key-manager"
dir="$(mktemp -d)"
app_pid=""
readonly KEY_VERSION="4.7"       # set on the simulated key, so its answer is recognised
readonly WAIT_TENTHS=600

cleanup() {
  if [[ -n "$app_pid" ]]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; fi
  bash "$script" stop "$dir" >/dev/null 2>&1
  rm -rf "$dir"
}
trap cleanup EXIT

[[ -x "$manager" ]] || { echo "FAIL: no installed manager at $manager"; exit 1; }
echo "key.version $KEY_VERSION" >"$dir/key0.state"
bash "$script" start --driver "$driver" "$dir" 1 0C0FFEE0 || { echo "FAIL: pcscd did not start"; exit 1; }

env -u OMBREL_SIMULATED_KEY_STATE QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
  QT_LOGGING_RULES="default.debug=true" \
  "$manager" >"$dir/manager.log" 2>&1 &
app_pid=$!
found=0
for ((i = 0; i < WAIT_TENTHS; i++)); do
  if grep -qx "tokenVersionString: $KEY_VERSION" "$dir/manager.log"; then found=1; break; fi
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ $found -eq 0 ]]; then
  echo "FAIL: the installed manager did not read the simulated key; its log:"
  cat "$dir/manager.log"
  exit 1
fi
grep -qx "cppbridge fidoTokenCount 1" "$dir/manager.log" || { echo "FAIL: no key count of 1 logged"; exit 1; }
kill -0 "$app_pid" 2>/dev/null || { echo "FAIL: the manager exited"; cat "$dir/manager.log"; exit 1; }
echo "PASS"
