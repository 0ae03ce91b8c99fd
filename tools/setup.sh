#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what is missing, then configures and builds.
# Usage: tools/setup.sh BUILD_DIR BUILD_TYPE [CMAKE_OPTION...]
set -euo pipefail

packages=(g++ cmake make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev fonts-liberation qt6-translations-l10n)
packages+=(qt6-charts-dev) # the charts of the progress view "Verlauf"
# Checking the menu entry and the AppStream metadata, and building the .deb.
packages+=(desktop-file-utils appstream dpkg-dev file)
# clang's libFuzzer, for fuzz/run.sh.
packages+=(clang libclang-rt-14-dev)
# mkfs.ext4, for the score log's power cut test.
packages+=(e2fsprogs)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    # Waits for another apt run (a parallel build, an unattended upgrade) instead of failing.
    apt_options=(-o DPkg::Lock::Timeout=600)
    "${sudo_cmd[@]}" apt-get "${apt_options[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${apt_options[@]}" install -y -qq "${missing[@]}"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
build_type=$2
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" "${@:3}"
cmake --build "$build_dir" --parallel "$(nproc)"
