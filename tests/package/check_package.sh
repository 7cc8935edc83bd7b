#!/usr/bin/env bash
# Checks the Debian package of this build and what it unpacks to: exactly the expected
# files, a desktop file and metainfo their validators accept, icons, the udev rule with
# the build's USB ids, runtime dependencies that cover every Qt Quick module the screens
# import, and a program that reports the build's version and needs nothing of the build tree.
#   check_package.sh OUT_DIR ROOT_DIR VERSION USB_VID USB_PID QML_SOURCES QT_QML_DIR PROGRAM...
set -uo pipefail
out="$1" root="$2" version="$3" vid="$4" pid="$5" qml_sources="$6" qt_qml="$7"
shift 7
programs=()
for program in "$@"; do [[ -z "$program" ]] || programs+=("$program"); done
app_id=example.halvorn.OmbrelKeyManager
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

deb="$out/ombrel-key-manager_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { echo "FAIL: no package $deb"; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == ombrel-key-manager ]] || fail "package name $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "package version $(field Version), build $version"

# Depends, one package name per line.
depends="$(field Depends | tr ',|' '\n\n' | sed 's/([^)]*)//; s/^ *//; s/ *$//' | sort -u)"
needs() { grep -qx "$1" <<<"$depends" || fail "Depends lacks $1 ($2)"; }
needs pcscd "the smart-card service"
for lib in libfido2-1 libpcsclite1 libssl3 libqt5qml5; do needs "$lib" "linked library"; done
# Every module the screens import, found as Qt finds it: the version after the whole
# name or after one of its parts (QtQuick/Controls.2/Material), then without a version.
# The modules the program registers itself (qmlRegister…("Name", …) in app/) come with it.
own_modules="$(cat "$qml_sources"/../app/*.cpp | tr -s '\n ' '  ' \
  | grep -o 'qmlRegister[A-Za-z]*<[^>]*>( *"[A-Za-z][A-Za-z0-9.]*"' | sed 's/.*"\(.*\)"/\1/' | sort -u)"
while read -r module major minor; do
  grep -qx "$module" <<<"$own_modules" && continue
  IFS=. read -ra parts <<<"$module"
  qmldir=""
  for qualifier in ".$major.$minor" ".$major" ""; do
    for ((i = ${#parts[@]} - 1; i >= 0; i--)); do
      path=""
      for ((j = 0; j < ${#parts[@]}; j++)); do
        path+="${path:+/}${parts[j]}"
        ((j == i)) && path+="$qualifier"
      done
      [[ -f "$qt_qml/$path/qmldir" ]] && { qmldir="$qt_qml/$path/qmldir"; break 2; }
      [[ -z "$qualifier" ]] && break
    done
  done
  if [[ -z "$qmldir" ]]; then
    fail "Qt Quick module $module $major.$minor not found under $qt_qml"
    continue
  fi
  owner="$(dpkg -S "$qmldir" 2>/dev/null | head -n 1 | cut -d: -f1)"
  [[ -n "$owner" ]] || { fail "no Debian package owns $qmldir"; continue; }
  needs "$owner" "screens import $module"
done < <(sed -n 's/^import \([A-Za-z][A-Za-z0-9.]*\) \([0-9]*\)\.\([0-9]*\).*/\1 \2 \3/p' "$qml_sources"/*.qml | sort -u)

# Exactly these files: no simulator, demo, driver or library comes along.
expected=(
  "usr/lib/udev/rules.d/70-ombrel-key.rules"
  "usr/share/applications/$app_id.desktop"
  "usr/share/icons/hicolor/256x256/apps/$app_id.png"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "usr/share/metainfo/$app_id.metainfo.xml"
)
for program in "${programs[@]}"; do expected+=("usr/bin/$program"); done
want="$(printf '%s\n' "${expected[@]}" | sort)"
have="$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)"
[[ "$have" == "$want" ]] || fail "files differ from the expected list:
$(diff <(echo "$want") <(echo "$have"))"

desktop="$root/usr/share/applications/$app_id.desktop"
if [[ -f "$desktop" ]]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
  exec_program="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
  [[ -x "$root/usr/bin/$exec_program" ]] || fail "Exec=$exec_program is not an installed program"
  [[ "$(sed -n 's/^Icon=//p' "$desktop")" == "$app_id" ]] || fail "Icon= does not name the installed icon"
fi

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if [[ -f "$metainfo" ]]; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo names no release $version"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
  grep -q "<modalias>usb:v${vid^^}p${pid^^}d\*</modalias>" "$metainfo" || fail "metainfo lacks the key's modalias"
fi

png="$root/usr/share/icons/hicolor/256x256/apps/$app_id.png"
if [[ -f "$png" ]]; then
  [[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] || fail "256 px icon is no PNG"
  [[ "$(od -An -tu4 --endian=big -j16 -N8 "$png" | tr -s ' ')" == " 256 256" ]] || fail "icon is not 256 x 256"
fi
svg="$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
[[ ! -f "$svg" ]] || grep -q '<svg [^>]*viewBox=' "$svg" || fail "scalable icon is no SVG with a view box"

# The rule must sort before 73-seat-late.rules, which turns the uaccess tag into access.
rule="$root/usr/lib/udev/rules.d/70-ombrel-key.rules"
if [[ -f "$rule" ]]; then
  line="$(grep -v '^#' "$rule" | grep -v '^$')"
  for match in 'SUBSYSTEM=="hidraw"' "ATTRS{idVendor}==\"${vid,,}\"" "ATTRS{idProduct}==\"${pid,,}\"" 'TAG+="uaccess"'; do
    [[ "$line" == *"$match"* ]] || fail "udev rule lacks $match: $line"
  done
  [[ "$(wc -l <<<"$line")" -eq 1 ]] || fail "udev rule has more than one rule line"
fi

for program in "${programs[@]}"; do
  binary="$root/usr/bin/$program"
  [[ -x "$binary" ]] || continue
  readelf -d "$binary" | grep -qE 'RPATH|RUNPATH' && fail "$program keeps a library path of the build"
  missing="$(ldd "$binary" | grep 'not found')"
  [[ -z "$missing" ]] || fail "$program lacks libraries: $missing"
done
manager="$root/usr/bin/ombrel-key-manager"
if [[ -x "$manager" ]]; then
  answer="$(env -i PATH="$PATH" "$manager" --version 2>&1)"
  [[ "$answer" == "Ombrel Key Manager $version" ]] || fail "--version answers: $answer"
fi

[[ $failures -eq 0 ]] && echo "PASS" || echo "$failures failure(s)"
exit $((failures != 0))
