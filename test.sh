#!/usr/bin/env bash
# Installs everything, builds the program, tests, benchmarks and fuzz targets with warnings as
# errors and runs every test through CTest (formatting, install checks, the .deb and lintian
# included), then again under sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
# Built as the program ships (Release, as run.sh and the package build it); the tests' own code
# keeps line tables, and the sanitizer run below has them throughout.
"$root/tools/setup.sh" everything "$root/build/test" Release -DMZ_WERROR=ON
cd "$root/build/test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
"$root/tools/test-sanitized.sh"
