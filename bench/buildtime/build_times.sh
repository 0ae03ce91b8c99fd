#!/usr/bin/env bash
# Times the two build steps of ./test.sh from nothing, for each revision named: the plain build
# and the sanitizer build (configure and build, no tests), each revision in a fresh clone with an
# empty ccache, one after the other. Each revision is built by its own test.sh and
# tools/test-sanitized.sh, so an older tree builds as it did then. With --touch, both steps run
# once more after a comment line is appended to FILE: the cost of a one-file change.
# Prints the wall seconds of each step and the CPU seconds of both (user and system time of
# everything they started). Needs the packages ./test.sh installs. The figures move with the
# machine and its load: set revisions against each other only within one run on an otherwise idle
# machine, and run them in both orders.
# Usage: bench/buildtime/build_times.sh [--touch FILE] REVISION...
#   e.g. bench/buildtime/build_times.sh --touch exercises/shares/Shares.cpp d33cbf3 HEAD
set -euo pipefail
usage() {
    echo "Usage: $0 [--touch FILE] REVISION..." >&2
    exit 2
}
touched=
if [ "${1:-}" = --touch ]; then
    [ $# -ge 2 ] || usage
    touched=$2
    shift 2
fi
[ $# -ge 1 ] || usage
repository=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/build-times-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The setup.sh call a script of the tree makes, with its continuation lines.
setup_call_of() {
    sed -n '/tools\/setup\.sh"/{:joined; /\\$/{N; b joined}; p}' "$1"
}

# Runs the tree's own setup.sh call from SCRIPT as that script would, from the tree's root, and
# prints "WALL USER SYSTEM" in seconds; the build's own output goes to LOG.
timed_step() {
    local tree=$1 script=$2 log=$3 call
    call=$(setup_call_of "$tree/$script")
    [ -n "$call" ] || { echo "$script of $tree calls no tools/setup.sh" >&2; exit 1; }
    local TIMEFORMAT='%R %U %S'
    { time (cd "$tree" && root=$tree && eval "$call" >> "$log" 2>&1); } 2>&1
}

failed() {
    echo "$1 failed; the end of its output:" >&2
    tail -n 40 "$2" >&2
    exit 1
}

# Times both steps in TREE and prints "PLAIN SANITIZER BOTH CPU" in whole seconds.
timed_both_steps() {
    local tree=$1 plain sanitizer
    plain=$(timed_step "$tree" test.sh "$tree.log") || failed "The plain build of $tree" "$tree.log"
    sanitizer=$(timed_step "$tree" tools/test-sanitized.sh "$tree.log") ||
        failed "The sanitizer build of $tree" "$tree.log"
    awk -v plain="$plain" -v sanitizer="$sanitizer" 'BEGIN {
        split(plain, p, " "); split(sanitizer, s, " ")
        printf "%.0f %.0f %.0f %.0f\n", p[1], s[1], p[1] + s[1], p[2] + p[3] + s[2] + s[3] }'
}

row() { printf '%-12s %-12s %9s %13s %8s %8s\n' "$@"; }
row revision build "plain (s)" "sanitizer (s)" "both (s)" "CPU (s)"
for revision in "$@"; do
    commit=$(git -C "$repository" rev-parse --short "$revision^{commit}")
    tree="$scratch/$commit"
    git clone --quiet --no-local --no-checkout "$repository" "$tree"
    git -C "$tree" checkout --quiet "$commit"
    # Before the build from nothing, which takes minutes.
    [ -z "$touched" ] || [ -f "$tree/$touched" ] || { echo "$touched is not in $commit" >&2; exit 1; }
    export CCACHE_DIR="$tree.ccache"
    figures=$(timed_both_steps "$tree")
    # shellcheck disable=SC2086 # four numbers, split on purpose
    row "$commit" "from nothing" $figures
    if [ -n "$touched" ]; then
        echo "// touched to time a rebuild" >> "$tree/$touched"
        figures=$(timed_both_steps "$tree")
        # shellcheck disable=SC2086
        row "$commit" "one file" $figures
    fi
    rm -rf "$tree" "$tree.ccache" "$tree.log"
done
