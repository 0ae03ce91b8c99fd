#!/usr/bin/env bash
# Sets everything up, builds a release build and starts the program in the current folder.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" "$root/build/release" Release
exec "$root/build/release/mathezorpel" "$@"
