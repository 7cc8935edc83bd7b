#!/bin/sh
# The ombrel-key program itself when its output cannot be written: into a device that is
# always full, and with standard output closed, it ends with status 1 and one line
# "write error" on standard error, as coreutils do.
#   output_errors_test.sh PATH_OF_THE_PROGRAM
set -u
program=$1
[ -c /dev/full ] || { echo "this machine has no /dev/full"; exit 77; }
failed=0
check() {   # what, expected status, expected standard error, actual status, actual standard error
    if [ "$4" -ne "$2" ] || [ "$5" != "$3" ]; then
        echo "FAIL: $1: status $4, standard error: $5"
        failed=1
    else
        echo "ok: $1"
    fi
}
for option in --help --version; do
    err=$("$program" "$option" 2>&1 >/dev/full)
    check "$option into /dev/full" 1 "ombrel-key: write error: No space left on device" $? "$err"
    err=$("$program" "$option" 2>&1 >&-)
    check "$option with standard output closed" 1 "ombrel-key: write error: Bad file descriptor" $? "$err"
    err=$("$program" "$option" 2>&1 >/dev/null)
    check "$option into /dev/null" 0 "" $? "$err"
done
exit $failed
