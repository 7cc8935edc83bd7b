#!/usr/bin/env bash
# Makes the Debian package of this build with CPack and unpacks it into a scratch root,
# as dpkg would lay it out (without running anything as root).
#   make_package.sh CPACK_CONFIG OUT_DIR ROOT_DIR
set -euo pipefail
config="$1"
out="$2"
root="$3"
rm -rf "$out" "$root"
mkdir -p "$out" "$root"
cpack --config "$config" -G DEB -B "$out"
debs=("$out"/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "FAIL: expected one package in $out"; exit 1; }
dpkg-deb -x "${debs[0]}" "$root"
echo "unpacked ${debs[0]} into $root"
