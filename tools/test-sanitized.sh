#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in build/sanitize and runs
# them through CTest; test.sh calls it after the plain run. The benchmarks are left out, and line
# tables stand in for full debug information, to keep the build short.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" "$root/build/sanitize" Debug -DMZ_SANITIZE=ON -DMZ_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1
cd "$root/build/sanitize"
# Leak detection stays on: the suite needs no suppression, not even for Qt.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
