#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in build/sanitize and runs
# them through CTest; test.sh calls it after the plain run. Left out, to keep the run short: the
# benchmarks, and the checks of the installed files and the .deb, which sanitizers add nothing to;
# the build leaves out the program itself, which no test there starts.
# The build type is the plain run's, so that the tests' own code and the fuzz replays', compiled
# alike in both, come from ccache; its flags are replaced by line tables, so the program's code is
# instrumented unoptimised, which compiles quickest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" everything "$root/build/sanitize" Release -DMZ_SANITIZE=ON -DMZ_BUILD_BENCH=OFF \
    -DMZ_CHECK_PACKAGE=OFF -DMZ_WERROR=ON -DCMAKE_CXX_FLAGS_RELEASE=-g1
cd "$root/build/sanitize"
# Leak detection stays on: the suite needs no suppression, not even for Qt.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
