#!/bin/sh
# ombrel-sim-passkey makes passkeys in a demo key's state folder: one per run, the same user
# of a site replaced, the PIN taken from standard input once one is set, and a wrong one refused.
set -eu
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$tool" --key-state "$dir" --site example.com --user alice --name "Alice" >/dev/null
"$tool" --key-state "$dir" --site example.org --user bob >/dev/null
"$tool" --key-state "$dir" --site example.com --user alice --name "Alice again" >/dev/null
[ "$(grep -c '^fido.credential\.' "$dir/fido.state")" -eq 2 ] || fail "two passkeys expected"
grep -q '^fido.signCount 3$' "$dir/fido.state" || fail "three credentials made"
"$tool" --key-state "$dir" --site example.com --user dave --protection 3 >/dev/null
grep -q '^fido.credential\.02 .*:3$' "$dir/fido.state" || fail "dave's passkey always needs the PIN"
sed -i '/^fido.credential\.02 /d; s/^fido.signCount 4$/fido.signCount 3/' "$dir/fido.state"

# A PIN ("2468": LEFT(SHA-256, 16) below) set on the key: it must come on standard input.
sed -i 's/^fido.pinHash none$/fido.pinHash a1fb4e703a9ef1fa4936801721ff285a/' "$dir/fido.state"
if "$tool" --key-state "$dir" --site example.net --user carol </dev/null 2>/dev/null; then fail "no PIN given"; fi
if echo 1111 | "$tool" --key-state "$dir" --site example.net --user carol 2>/dev/null; then fail "wrong PIN"; fi
echo 2468 | "$tool" --key-state "$dir" --site example.net --user carol >/dev/null
[ "$(grep -c '^fido.credential\.' "$dir/fido.state")" -eq 3 ] || fail "three passkeys expected"
grep -q '^fido.retries 8$' "$dir/fido.state" || fail "tries back to 8 after the right PIN"

set +e
"$tool" --key-state "$dir" --site example.net 2>/dev/null
[ $? -eq 2 ] || fail "usage without --user"
echo "ok"
