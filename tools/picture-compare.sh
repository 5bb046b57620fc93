#!/bin/bash
# Renders the pictures of every golden, library and demo script (and any
# further scripts given) with one quandril-run, or compares two such sets
# pixel by pixel. A change to the drawing code that must keep every pixel is
# checked by rendering with the runner before and after it:
#   tools/picture-compare.sh render OLD-RUNNER /tmp/before [SCRIPT...]
#   tools/picture-compare.sh render NEW-RUNNER /tmp/after  [SCRIPT...]
#   tools/picture-compare.sh compare /tmp/before /tmp/after
# Scripts that roll dice (ZUF, zufun1) seed from the clock and differ from
# run to run whatever the drawing code; set PRELOAD to a library that fixes
# the clock to compare them too.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
sizes=${SIZES:-"600 1200"}

render() {
    local runner=$(realpath "$1") out=$(realpath -m "$2")
    shift 2
    mkdir -p "$out"
    local scripts=("$root"/tests/scripts/*.txt "$root"/resources/library/*.txt
                   "$root"/resources/library/*.rtf "$root"/resources/demos/*.txt "$@")
    for script in "${scripts[@]}"; do
        local dir=$(dirname "$(realpath "$script")") base=$(basename "$script")
        local name=${base%.*} args=()
        [ -f "$dir/$name.args" ] && read -r -a args <"$dir/$name.args"
        [ -f "$dir/$name.answers" ] && args+=(--answers "$dir/$name.answers")
        local tag=$(basename "$dir")-$name
        for size in $sizes; do
            (cd "$dir" && LD_PRELOAD=${PRELOAD:-} QT_QPA_PLATFORM=offscreen timeout 300 "$runner" --max-steps 2000000 \
                "${args[@]}" --picture "$out/$tag-$size.png" --size "$size" "$base" \
                >/dev/null 2>&1 </dev/null)
        done
    done
    ls "$out" | wc -l
}

compare() {
    local a=$1 b=$2 bad=0 n=0
    for f in "$a"/*.png; do
        n=$((n + 1))
        if ! cmp -s "$f" "$b/$(basename "$f")"; then
            echo "differs: $(basename "$f")"
            bad=$((bad + 1))
        fi
    done
    [ "$(ls "$a" | wc -l)" = "$(ls "$b" | wc -l)" ] || { echo "the sets hold different pictures"; bad=$((bad + 1)); }
    echo "$n pictures compared, $bad differ"
    [ $bad = 0 ]
}

case "${1:-}" in
render) shift; render "$@" ;;
compare) shift; compare "$@" ;;
*) sed -n '2,11p' "$0"; exit 2 ;;
esac
