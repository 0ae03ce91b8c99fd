#!/usr/bin/env bash
# Installs what the program needs, builds a release build of it (no tests, no benchmarks) and
# starts it in the current folder.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" program "$root/build/release" Release
exec "$root/build/release/mathezorpel" "$@"
