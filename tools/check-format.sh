#!/usr/bin/env bash
# Fails, naming them, when C++ files differ from what the installed clang-format makes of them
# with the repository's .clang-format. Its options are chosen so that versions 14 (Debian 12) and
# 19 (Debian 13) lay the tree out alike. Run by CTest; `clang-format -i FILE` puts a named file
# right.
# Checks the files git knows of or would add (none under build/), or every one in a tree
# without git.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

formatter=$(command -v clang-format || true)
[ -n "$formatter" ] || { echo "clang-format is not installed (tools/setup.sh installs it)" >&2; exit 1; }
version=$("$formatter" --version)

list_files() {
    if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'
    else
        find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||'
    fi
}

mapfile -t files < <(list_files | while IFS= read -r file; do [ -f "$file" ] && echo "$file"; done)
[ ${#files[@]} -gt 0 ] || { echo "No C++ files found in $root" >&2; exit 1; }
# One run for all files; it reports each file that needs changes as "FILE:LINE:COLUMN: error: ...".
status=0
report=$("$formatter" --style=file --dry-run --Werror --ferror-limit=1 "${files[@]}" 2>&1) || status=$?
unformatted=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<< "$report" |
    LC_ALL=C sort -u)
if [ -n "$unformatted" ]; then
    echo "Not formatted as $version lays them out (run clang-format -i on each):"
    sed 's/^/  /' <<< "$unformatted"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "$report"
    echo "clang-format failed (exit code $status)"
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted as $version lays them out."
