#!/usr/bin/env bash
# Checks of the program as a package installs it, one per verb:
#   tree  BUILD_DIR ROOT     installs the build into ROOT with the prefix /usr, as the .deb does,
#                            and compares the files with expected_files.txt
#   start ROOT PROBE_DIR     starts the program installed in ROOT through its menu entry,
#                            offscreen in a fresh home folder, with the probe plugin in PROBE_DIR
#                            reporting the main window
#   deb   BUILD_DIR OUT_DIR  builds the .deb into OUT_DIR and checks its dependencies, its files and
#                            that its changelog describes its version
#   lintian OUT_DIR          runs lintian on the .deb in OUT_DIR: no error and no warning may remain
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Reads a list of installed files, relative to the root, and compares it with the expected one.
expect_files() {
    diff -u "$here/expected_files.txt" <(LC_ALL=C sort) || fail "$1 differs from expected_files.txt"
}

check_tree() {
    local build=$1 root=$2
    rm -rf "$root"
    DESTDIR=$root cmake --install "$build" --prefix /usr
    (cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | expect_files "the installed tree"
    [ -x "$root/usr/bin/mathezorpel" ] || fail "the program is not executable"
    local icon size
    for icon in "$root"/usr/share/icons/hicolor/*/apps/mathezorpel.png; do
        size=$(basename "$(dirname "$(dirname "$icon")")")
        file -b "$icon" | grep -q "^PNG image data, ${size/x/ x }," || fail "$icon is not a $size PNG"
    done
}

check_start() {
    local root=$1 probe=$2 home command shown
    home=$(mktemp -d)
    trap "rm -rf -- '$home'" EXIT
    # As the menu starts it: the entry's command, found on the PATH, run in the home folder.
    command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/mathezorpel.desktop")
    shown=$(cd "$home" && HOME=$home XDG_DATA_HOME=$home/.local/share PATH=$root/usr/bin:$PATH \
        QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$probe QT_QPA_GENERIC_PLUGINS=hauptseiteprobe \
        timeout 60 $command) || fail "'$command' did not end after showing its main window (exit code $?)"
    [ "$shown" = "Hauptseite shown: Trelomat 6 - Version 2.0" ] || fail "'$command' printed: '$shown'"
    [ -f "$home/mzorpel.ini" ] || fail "no settings file in the folder the program was started from"
    [ -f "$home/.local/share/mathezorpel/c/programme/score.txt" ] || fail "no score log in the data folder"
}

# The one .deb in a folder.
find_deb() {
    local deb
    deb=$(find "$1" -maxdepth 1 -name '*.deb')
    [ "$(wc -l <<< "$deb")" -eq 1 ] && [ -f "$deb" ] || fail "expected one .deb in $1, found: '$deb'"
    echo "$deb"
}

check_deb() {
    local build=$1 out=$2 deb depends package version newest
    rm -rf "$out"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
    deb=$(find_deb "$out")
    dpkg-deb --info "$deb"
    [ "$(dpkg-deb --field "$deb" Package)" = mathezorpel ] || fail "the package is not called mathezorpel"
    depends=$(dpkg-deb --field "$deb" Depends)
    for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-liberation; do
        grep -Eq "(^|, )$package( |,|$)" <<< "$depends" || fail "Depends lacks $package: $depends"
    done
    dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | expect_files "the .deb"
    # A new version needs its own entry in packaging/changelog.Debian.
    version=$(dpkg-deb --field "$deb" Version)
    newest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/mathezorpel/changelog.Debian.gz | gzip -dc |
        head -n 1)
    [[ $newest == "mathezorpel ($version) "* ]] || fail "the newest changelog entry is not for $version: $newest"
}

# Tags are suppressed only through the overrides the package itself ships (see packaging/).
check_lintian() {
    local deb
    deb=$(find_deb "$1")
    lintian --fail-on error,warning --display-info "$deb" || fail "lintian finds errors or warnings in $deb"
}

case ${1:-} in
tree) check_tree "$2" "$3" ;;
start) check_start "$2" "$3" ;;
deb) check_deb "$2" "$3" ;;
lintian) check_lintian "$2" ;;
*)
    echo "Usage: $0 tree BUILD_DIR ROOT | start ROOT PROBE_DIR | deb BUILD_DIR OUT_DIR | lintian OUT_DIR" >&2
    exit 2
    ;;
esac
