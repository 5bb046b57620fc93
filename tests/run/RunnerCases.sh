#!/usr/bin/env bash
# quandril-run from the outside: exit codes and messages for bad options,
# unreadable files, unwritable output, and the guards that end a run.
# Usage: RunnerCases.sh PATH-TO-QUANDRIL-RUN
set -u
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

printf 'begin\na = 2+3\nend.\n' > s.txt
mkdir folder

# Runs the runner with the arguments; checks the exit code and that standard
# error holds the text.
expect() {
    local code=$1 text=$2
    shift 2
    "$runner" "$@" > out.txt 2> err.txt
    local rc=$?
    [ "$rc" = "$code" ] || fail "$* exited with $rc, not $code: $(cat err.txt)"
    grep -qF -- "$text" err.txt || fail "$*: no '$text' in: $(cat err.txt)"
}

# Usage errors name what is wrong.
expect 2 "must end in .png, .jpg or .jpeg" --picture x.bmp s.txt
expect 2 "must end in .png, .jpg or .jpeg" --picture noextension s.txt
expect 2 "must end in .png, .jpg or .jpeg" --picture "" s.txt
expect 2 "must end in .png, .jpg or .jpeg" --picture folder/.png s.txt
expect 2 "bad value for --line: '4294967297'" --line 4294967297 s.txt
expect 2 "bad value for --line: '2147483648'" --line 2147483648 s.txt
expect 2 "bad value for --line: '-1'" --line -1 s.txt
expect 2 "bad value for --f1: '0'" --f1 0 s.txt
expect 2 "bad value for --size: '15'" --size 15 s.txt
expect 2 "bad value for --size: '10001'" --size 10001 s.txt
expect 2 "bad value for --max-steps: '1e3'" --max-steps 1e3 s.txt
expect 2 "bad value for --max-steps: '+5'" --max-steps +5 s.txt
expect 2 "bad value for --max-steps: '99999999999999999999'" --max-steps 99999999999999999999 s.txt
expect 2 "bad value for --f9: '3-1'" --f9 3-1 s.txt
expect 2 "bad value for --f9: '2'" --f9 2 s.txt
expect 2 "missing value for --answers" s.txt --answers
expect 2 "unknown option --bogus" --bogus s.txt
expect 2 "only one script may be given" s.txt s.txt
expect 2 "no script given"
expect 2 "--f1 9: no such line" --f1 9 s.txt
expect 2 "--f9 2-4: no such line" --f9 2-4 s.txt

# Files that cannot be read say why.
expect 2 "cannot read missing.txt: No such file or directory" missing.txt
expect 2 "cannot read folder: Is a directory" folder
expect 2 "cannot read missing.txt: No such file or directory" --answers missing.txt s.txt
if [ "$(id -u)" != 0 ]; then
    cp s.txt locked.txt && chmod 000 locked.txt
    expect 2 "cannot read locked.txt: Permission denied" locked.txt
fi

# --help prints the usage on standard output.
"$runner" --help > out.txt 2> err.txt || fail "--help exited with $?"
grep -q '^usage: quandril-run' out.txt || fail "--help printed no usage"
grep -qF -- '--max-steps N' out.txt || fail "--help names no --max-steps"

# Output that cannot be written is an error, not silent success.
"$runner" s.txt > /dev/full 2> err.txt
[ $? = 2 ] || fail "standard output on /dev/full did not exit 2"
grep -qF "cannot write standard output: No space left on device" err.txt || fail "full: $(cat err.txt)"
for i in $(seq 40000); do echo "// eine Zeile, die nur Platz braucht, damit die Ausgabe lang wird"; done > long.txt
"$runner" long.txt 2> err.txt | head -c 1 > /dev/null
[ "${PIPESTATUS[0]}" = 2 ] || fail "a closed pipe did not exit 2"
grep -qF "cannot write standard output: Broken pipe" err.txt || fail "pipe: $(cat err.txt)"
ln -s /dev/full full.png
expect 2 "cannot write full.png: No space left on device" --picture full.png s.txt

# The guards of a run: the step limit and endless questions without answers
# end it with a stopped: line; long waits pass at once.
printf 'begin\n_oben\nn = n+1\ngoto(oben)\nend.\n' > loop.txt
expect 0 "stopped: step limit 9 reached at line 4" --max-steps 9 loop.txt
printf 'begin\n_oben\ninvar(a)\ngoto(oben)\nend.\n' > questions.txt
printf '1\n2\n' > answers.txt
expect 0 "stopped: no more answers at line 3" --answers answers.txt questions.txt
[ "$(grep -c '^ask: ' err.txt)" = 1002 ] || fail "asked $(grep -c '^ask: ' err.txt) times, not 2 + 1000"
printf 'begin\nwait(3600000)\nwait(3600000)\na = 1\nend.\n' > wait.txt
expect 0 "message: Skript-Ende" --max-steps 3 wait.txt
grep -qF "stopped: step limit 3 reached at line 4" err.txt || fail "a wait is not one step"

[ "$failures" = 0 ] && echo "all runner cases passed"
[ "$failures" = 0 ]
