#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing, then configures
# and builds.
# Usage: tools/setup.sh program|everything BUILD_DIR BUILD_TYPE [CMAKE_OPTION...]
#   program     what building and running the program takes; tests, benchmarks and fuzz targets off
#   everything  also what the tests, the benchmarks, the checks and the .deb take; builds them all
set -euo pipefail

# Building and running the program: compiler, CMake, Qt (whose CMake files want libgl-dev), the
# fonts the program names (Arial and Times New Roman have their metric twins there) and the
# German texts of Qt's own dialogs. One package a line.
program_packages=(
    g++
    cmake
    ninja-build
    qt6-base-dev
    libgl-dev
    qt6-charts-dev # the charts of the progress view "Verlauf"
    libqt6opengl6-dev # Qt Charts' CMake files want Qt's OpenGL modules, which its package omits
    fonts-liberation
    qt6-translations-l10n
)

# The tests, benchmarks and checks, on top of the program's packages. One package a line.
test_packages=(
    # GoogleTest and Google Benchmark
    libgtest-dev
    libbenchmark-dev
    # checking the formatting of the C++ files (Debian 12 has version 14, Debian 13 version 19)
    clang-format
    # checking the menu entry and the AppStream metadata, building the .deb and checking it
    desktop-file-utils
    appstream
    dpkg-dev
    file
    lintian
    # clang, for fuzz/run.sh; its libFuzzer runtime is added below, named after clang's version
    clang
    # rebuilds that compile only what changed, in any checkout
    ccache
    # links the test binaries, benchmarks and fuzz replays in a fifth of GNU ld's time
    lld
    # mkfs.ext4, for the score log's power cut test
    e2fsprogs
    # the desktop tests: an X server, a window manager, the accessibility bus with a listener on
    # it, and keys, mouse and window places through the X server
    xvfb
    openbox
    dbus-daemon
    at-spi2-core
    python3-pyatspi
    xdotool
    x11-utils
    # the screen reader Orca, speaking through speech-dispatcher, whose voice is espeak-ng's
    orca
    speech-dispatcher
    espeak-ng
)

usage() {
    echo "Usage: $0 program|everything BUILD_DIR BUILD_TYPE [CMAKE_OPTION...]" >&2
    exit 2
}
[ $# -ge 3 ] || usage
profile=$1
build_dir=$2
build_type=$3
shift 3

case $profile in
program)
    packages=("${program_packages[@]}")
    profile_options=(-DMZ_BUILD_TESTS=OFF -DMZ_BUILD_BENCH=OFF -DMZ_LIBFUZZER=OFF)
    ;;
everything)
    packages=("${program_packages[@]}" "${test_packages[@]}")
    profile_options=()
    ;;
*) usage ;;
esac

# Installs those of the named packages that are missing.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    local sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    # Waits for another apt run (a parallel build, an unattended upgrade) instead of failing.
    # What the packages merely recommend (a GTK theme for Qt, systemd, manual pages, ...) is
    # left out: the lists above name everything that is used.
    local apt_options=(-o DPkg::Lock::Timeout=600)
    "${sudo_cmd[@]}" apt-get "${apt_options[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${apt_options[@]}" install -y -qq \
        --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"
# clang's libFuzzer runtime lies in a package named after clang's major version
# (libclang-rt-14-dev on Debian 12, libclang-rt-19-dev on Debian 13): the installed clang names it.
if [ "$profile" = everything ]; then
    install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
# Ninja: it starts no process per step beyond the compile, and schedules every target's files as
# soon as their inputs are there. A build folder made for another generator is configured anew
# (its objects come back from ccache).
if [ -f "$build_dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build_dir/CMakeCache.txt"; then
    echo "Configuring $build_dir anew for Ninja"
    rm -rf "$build_dir/CMakeCache.txt" "$build_dir/CMakeFiles"
fi
# The profile's options come first, so that the caller's can override them.
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${profile_options[@]}" "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
