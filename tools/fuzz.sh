#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan on) and
# runs each for a bounded time on a copy of its seed corpus. Any crash fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUANDRIL_FUZZ=ON -DQUANDRIL_SANITIZE=ON -DQUANDRIL_APP=OFF -DQUANDRIL_BENCH=OFF \
    -DQUANDRIL_WERROR=ON >/dev/null
targets=()
for src in fuzz/*.cpp; do targets+=("fuzz-$(basename "$src" .cpp)"); done
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"
for target in "${targets[@]}"; do
    name=${target#fuzz-}
    work=build-fuzz/corpus-$name
    mkdir -p "$work"
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
    # The golden scripts are good seeds for the script target.
    [ "$name" = script ] && cp tests/scripts/*.txt "$work/"
    echo "fuzzing $name for ${seconds}s"
    (cd build-fuzz && ASAN_OPTIONS=detect_leaks=1 "./$target" -max_total_time="$seconds" \
        -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 "corpus-$name" 2>&1 | tail -n 12)
    # libFuzzer leaves a crash-*/leak-*/timeout-* file behind for every failure.
    if ls build-fuzz/crash-* build-fuzz/leak-* build-fuzz/timeout-* >/dev/null 2>&1; then
        echo "fuzz target $name failed"; exit 1
    fi
done
