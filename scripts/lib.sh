# Shared by the scripts: the Debian packages the manager needs, and how to install them.
# shellcheck shell=bash

OMBREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

OMBREL_PACKAGES=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
  qml-module-qtquick-templates2 qml-module-qtquick-layouts qml-module-qtquick-dialogs
  qml-module-qtquick-controls qml-module-qtquick-privatewidgets qml-module-qtqml-models2
  qml-module-qt-labs-folderlistmodel qml-module-qttest
  qttools5-dev qttools5-dev-tools
  libssl-dev libpcsclite-dev pcscd libfido2-dev libcbor-dev
  dpkg-dev desktop-file-utils appstream
  qt5-gtk-platformtheme libgl1-mesa-dri xvfb xauth imagemagick fonts-open-sans
  opensc opensc-pkcs11 openssh-client dbus-daemon at-spi2-core python3-pyatspi x11-utils procps
)

# Installs whatever of OMBREL_PACKAGES is missing (Debian 12).
ombrel_install_packages() {
  local missing=()
  local p
  for p in "${OMBREL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# ombrel_build <build dir> [cmake options...]
ombrel_build() {
  local dir=$1
  shift
  cmake -S "$OMBREL_ROOT" -B "$dir" "$@"
  cmake --build "$dir" -j2
}

# Runs every test of a build. When one fails, its failed checks (QtTest's FAIL! lines with
# their locations, sanitizer and assertion reports) are printed again at the end, where a
# long log's last lines still show them, and the failed tests run once more: a test that
# passes then is named as unsteady (to be mended, not forgotten) and the run goes on; one
# that fails twice fails the run.
ombrel_failed_checks() {
  local log="$1/Testing/Temporary/LastTest.log"
  [ -f "$log" ] || return 0
  grep -a -E -A2 '^(FAIL!|XPASS)|ERROR: (Address|Leak)Sanitizer|runtime error:|Assertion .* failed' "$log" \
    | head -n 80 || true
}

ombrel_ctest() {
  local dir=$1
  shift
  if (cd "$dir" && ctest --output-on-failure "$@"); then
    return 0
  fi
  local failed
  failed=$(cat "$dir/Testing/Temporary/LastTestsFailed.log" 2>/dev/null || true)
  echo "---- failed checks in $dir ----"
  ombrel_failed_checks "$dir"
  echo "---- running the failed tests once more ----"
  if (cd "$dir" && ctest --rerun-failed --output-on-failure "$@"); then
    echo "UNSTEADY TESTS (failed once, passed when run again; see the failed checks above):"
    echo "$failed"
    return 0
  fi
  echo "---- failed checks in $dir, second run ----"
  ombrel_failed_checks "$dir"
  return 1
}
