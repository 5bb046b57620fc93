#!/usr/bin/env bash
# Runs every golden script through quandril-run under valgrind memcheck; any
# memory error fails. Expects the normal build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
runner=$PWD/build/quandril-run
failed=0
for script in tests/scripts/*.txt; do
    name=${script%.txt}
    args=()
    [ -f "$name.args" ] && read -r -a args < "$name.args"
    [ -f "$name.answers" ] && args+=(--answers "$PWD/$name.answers")
    if ! (cd tests/scripts && valgrind -q --error-exitcode=3 --leak-check=no \
            "$runner" "${args[@]}" "$(basename "$script")" >/dev/null 2>"/tmp/memcheck-$$.log"); then
        echo "memcheck: $script"
        grep -E '^==[0-9]+==' "/tmp/memcheck-$$.log" | head -n 30 || true
        failed=1
    fi
done
rm -f "/tmp/memcheck-$$.log"
[ $failed -eq 0 ] && echo "memcheck: all golden scripts clean"
exit $failed
