#!/usr/bin/env bash
# On a full disk every file quandril-run writes fails with a reason and the
# old file stays whole: pictures in both formats and data lists. Needs a
# small tmpfs; exits 77 (skipped) where it cannot be mounted.
# Usage: RunnerFullDisk.sh PATH-TO-QUANDRIL-RUN
set -u
runner=$1
work=$(mktemp -d)
disk=$work/disk
mkdir "$disk"
if ! mount -t tmpfs -o size=1m tmpfs "$disk" 2> /dev/null; then
    rmdir "$disk" "$work"
    echo "cannot mount a tmpfs here: skipped"
    exit 77
fi
trap 'umount "$disk"; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for name in old.png old.jpg xyfile.txt; do echo "alter Inhalt von $name" > "$disk/$name"; done
dd if=/dev/zero of="$disk/filler" bs=4k 2> /dev/null
printf 'begin\nKOR(10,2)\nKRS(M,5)\nx = 1\nSXY(0)\nWXY(0)\nend.\n' > "$work/s.txt"

for picture in old.png old.jpg; do
    "$runner" --size 2000 --picture "$disk/$picture" "$work/s.txt" > /dev/null 2> "$work/err.txt"
    rc=$?
    [ $rc = 2 ] || fail "$picture: exit $rc"
    grep -qF "cannot write $disk/$picture: No space left on device" "$work/err.txt" ||
        fail "$picture: $(cat "$work/err.txt")"
done
echo "$disk/xyfile.txt" > "$work/answers.txt"
"$runner" --answers "$work/answers.txt" "$work/s.txt" > /dev/null 2> "$work/err.txt"
grep -qF "error: 6: WXY(0)" "$work/err.txt" || fail "WXY: $(cat "$work/err.txt")"

for name in old.png old.jpg xyfile.txt; do
    [ "$(cat "$disk/$name")" = "alter Inhalt von $name" ] || fail "$name was changed"
done
leftovers=$(ls -A "$disk" | grep -v -e '^old.png$' -e '^old.jpg$' -e '^xyfile.txt$' -e '^filler$')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

[ "$failures" = 0 ] && echo "all full-disk cases passed"
[ "$failures" = 0 ]
