#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need;
# skips the update and the install when everything is there already.
set -euo pipefail

packages=(
    build-essential cmake git pkg-config ca-certificates
    qt6-base-dev libgl-dev libjpeg62-turbo-dev
    googletest libgtest-dev libbenchmark-dev libmuparser-dev
    fonts-liberation xvfb xauth qt6-translations-l10n
    clang libclang-rt-dev clang-format valgrind
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
log=$(mktemp)
if ! { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "install-deps: installing packages failed" >&2
    exit 1
fi
rm -f "$log"
