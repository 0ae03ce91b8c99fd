#!/usr/bin/env bash
# Opens the score viewer on logs of 200 MB, each kind five times from a fresh copy (opening cuts
# a long log), and prints the median time until the viewer is drawn and the median whole-process
# peak memory (/usr/bin/time), beside the same for an empty log.
# Usage: bench/hugelog/huge_logs.sh BUILD_DIR [MEGABYTES [FOLDER]]
#   (e.g. build/dev; 200 MB by default, in /tmp by default: /dev/shm shows the viewer without the
#   disk's cost of deleting the 200 MB a cut removes)
set -euo pipefail
build=$1
megabytes=${2:-200}
viewer="$build/bench/hugelog/huge_log_viewer"
scratch=$(mktemp -d "${3:-/tmp}/huge-logs-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
bytes=$((megabytes * 1024 * 1024))

make_log() {
    case $1 in
    empty) : ;;
    records) yes '"12.12.2026        Addieren (1)                      8      3 Min  7 Sek      35      2"' \
        | sed 's/$/\r/' | head -c "$bytes" ;;
    random) head -c "$bytes" /dev/urandom ;;
    oneline) { printf '"'; head -c "$bytes" /dev/zero | tr '\0' 'x'; } ;;
    esac
}

median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

printf '%-8s %12s %12s %10s\n' log "opened (ms)" "repaint (ms)" "peak (MiB)"
for kind in empty records random oneline; do
    # The generators end on a broken pipe once head has its bytes.
    make_log "$kind" > "$scratch/$kind.txt" || true
    mkdir -p "$scratch/run"
    opened=() repaint=() peak=()
    for run in 1 2 3 4 5; do
        cp "$scratch/$kind.txt" "$scratch/run/score.txt"
        # A log in daily use is on the disk and in the page cache: the copy's 200 MB are flushed
        # first, or the cut's sync would wait for them.
        sync "$scratch/run/score.txt"
        cat "$scratch/run/score.txt" > /dev/null
        # %M: the whole process's peak resident memory in KiB, as /usr/bin/time -v reports it.
        report=$(/usr/bin/time -f 'maxrss %M' -o "$scratch/time.txt" "$viewer" "$scratch/run" 2>/dev/null)
        opened+=("$(awk '/^opened/ { print $2 }' <<<"$report")")
        repaint+=("$(awk '/^repaint/ { print $2 }' <<<"$report")")
        peak+=("$(awk '/^maxrss/ { printf "%.1f", $2 / 1024 }' "$scratch/time.txt")")
    done
    printf '%-8s %12s %12s %10s\n' "$kind" \
        "$(printf '%s\n' "${opened[@]}" | median)" \
        "$(printf '%s\n' "${repaint[@]}" | median)" \
        "$(printf '%s\n' "${peak[@]}" | median)"
    rm -f "$scratch/$kind.txt"
done
