#!/bin/sh
# A shipped program (the manager, ombrel-key) carries nothing of the simulated key (no
# symbol of the sim:: namespace, nor the in-memory HID discovery that serves it) and reads no
# environment variable of its own (it imports none of the calls that read one).
#   product_binary_test.sh PATH_OF_THE_PROGRAM
set -u
binary=$1
[ -f "$binary" ] || { echo "no such program: $binary"; exit 1; }

symbols=$(nm -C "$binary") || { echo "nm failed on $binary"; exit 1; }
simulator=$(printf '%s\n' "$symbols" | grep -E 'sim::|MemoryHidDiscovery')
if [ -n "$simulator" ]; then
    echo "$binary carries simulator code:"
    printf '%s\n' "$simulator" | head -n 20
    exit 1
fi

imports=$(nm -C -D --undefined-only "$binary") || { echo "nm -D failed on $binary"; exit 1; }
environment=$(printf '%s\n' "$imports" | grep -E '\b(getenv|secure_getenv|qgetenv|qEnvironmentVariable[A-Za-z]*)\b')
if [ -n "$environment" ]; then
    echo "$binary reads environment variables:"
    printf '%s\n' "$environment"
    exit 1
fi
echo "no simulator code, no environment read: $binary"
