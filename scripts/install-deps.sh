#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need.
# Run as root on Debian 12; packages already present are left as they are.
# python3-openpyxl reads the exported workbooks back in the tests, apart from our reader.
# qttranslations5-l10n holds Qt's own texts (file dialogs, buttons) in the interface languages.
# libxml2-utils brings xmllint, the catalog benchmark's measure of libxml2's parse.
# acl brings setfacl and getfacl, with which the tests share files through access lists.
# libnss-wrapper gives the tests' made-up accounts and groups to the system's look-ups.
# strace kills a save of the shared-catalog bench at a chosen call.
# python3-clang-14 and libclang1-14: the file-call check resolves each call with libclang.
# With --fuzz, also what the fuzzing build needs.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qtbase5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools libqt5sql5-sqlite libsqlite3-dev
  libxml2-dev libxml2-utils nlohmann-json3-dev libxlsxwriter-dev libminizip-dev libsodium-dev libxxhash-dev
  qt5-image-formats-plugins qttranslations5-l10n
  librsvg2-bin breeze-icon-theme fonts-dejavu-core xdg-utils
  xvfb xauth
  python3-openpyxl acl libnss-wrapper strace python3-clang-14 libclang1-14
)
# The fuzzing build (fuzz/run.sh) needs clang and its libFuzzer runtime.
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
