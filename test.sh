#!/usr/bin/env bash
# Sets everything up, builds and runs every test through CTest, then again under sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" "$root/build/test" RelWithDebInfo
cd "$root/build/test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
"$root/tools/test-sanitized.sh"
