#!/usr/bin/env bash
# Fuzzes each target with clang's libFuzzer, under AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60 s; number_text settings score_log score_record_parser)
# Builds in build/fuzz. New inputs go to build/fuzz/corpus/TARGET, an input that breaks a promise to
# build/fuzz/crashes/; copy the few worth keeping into fuzz/corpus/TARGET, where every test run replays them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
targets=("${@:2}")
[ ${#targets[@]} -gt 0 ] || targets=(number_text settings score_log score_record_parser)
build="$root/build/fuzz"

CXX=clang++ "$root/tools/setup.sh" everything "$build" RelWithDebInfo \
    -DMZ_LIBFUZZER=ON -DMZ_SANITIZE=ON -DMZ_BUILD_TESTS=OFF -DMZ_BUILD_BENCH=OFF
for target in "${targets[@]}"; do
    echo "== fuzz_$target for $seconds s"
    mkdir -p "$build/corpus/$target" "$build/crashes"
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" "$build/corpus/$target" "$root/fuzz/corpus/$target"
done
