#!/usr/bin/env bash
# Installs everything, builds the program, tests, benchmarks and fuzz targets with warnings as
# errors and runs every test through CTest (formatting, install checks, the .deb and lintian
# included), then again under sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" everything "$root/build/test" RelWithDebInfo -DMZ_WERROR=ON
cd "$root/build/test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
"$root/tools/test-sanitized.sh"
