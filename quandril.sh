#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor. With a script
# argument (and any quandril-run options) the script runs headless instead.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANDRIL_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target quandril quandril-run
if [ $# -gt 0 ]; then
    exec build/quandril-run "$@"
fi
exec build/quandril
