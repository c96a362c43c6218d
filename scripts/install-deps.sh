#!/bin/bash
# Installs what building, running and testing need on Debian 12 (libmodbus only for a benchmark's
# comparison, xclip for the window tests' clipboard held by another program, XFixes for the pointer
# they read back), and the packages named as arguments.
set -euo pipefail
PKGS=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      libfltk1.3-dev fluid fonts-wqy-zenhei xvfb xauth python3-pymodbus python3-serial-asyncio
      libsqlite3-dev locales libmodbus-dev xclip libxfixes-dev)
PKGS+=("$@")  # and what the caller names besides
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
# A locale with a decimal comma, so the tests can show that numbers ignore the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi
