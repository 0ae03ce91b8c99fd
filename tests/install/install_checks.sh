#!/usr/bin/env bash
# Checks of the program as a package installs it, one per verb:
#   tree  BUILD_DIR ROOT     installs the build into ROOT with the prefix /usr, as the .deb does,
#                            and compares the files with expected_files.txt
#   start ROOT PROBE_DIR     starts the program installed in ROOT through its menu entry,
#                            offscreen in a fresh home folder, with the probe plugin in PROBE_DIR
#                            reporting the main window and the progress view it opens
#   start-build BUILD_DIR PROBE_DIR   the same for the program in the build folder
#   deb   BUILD_DIR OUT_DIR  builds the .deb into OUT_DIR and checks its dependencies, its files and
#                            that its changelog describes its version
#   lintian OUT_DIR          runs lintian on the .deb in OUT_DIR: no error, no warning and no
#                            hardening tag may remain
#   lintian-refuses-unhardened OUT_DIR   checks that the lintian check fails on hardening tags
#   hardening ROOT           checks that the installed program and module are built as Debian
#                            builds its own (PIE, RELRO bound now, stack protector, fortified calls)
# MZ_PRIVATE_LIBDIR names the folder of the program's modules under the prefix
# (lib/<multiarch>/mathezorpel); expected_files.txt writes it @PRIVATE_LIBDIR@.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
private_libdir=${MZ_PRIVATE_LIBDIR:?names the folder of the modules}
progress_module=$private_libdir/libverlauf.so

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Reads a list of installed files, relative to the root, and compares it with the expected one.
expect_files() {
    diff -u <(sed "s|@PRIVATE_LIBDIR@|$private_libdir|" "$here/expected_files.txt" | LC_ALL=C sort) <(LC_ALL=C sort) \
        || fail "$1 differs from expected_files.txt"
}

# The dynamic section of an ELF file: the libraries it needs and any search path baked in.
needs() { readelf -d "$1" | grep -q "(NEEDED).*\[$2"; }
has_search_path() { readelf -d "$1" | grep -Eq '\((RPATH|RUNPATH)\)'; }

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
    # The chart library is the progress view's alone: the program's start never loads it.
    local program=$root/usr/bin/mathezorpel module=$root/usr/$progress_module
    needs "$program" libQt6Charts && fail "the program links the chart library itself"
    needs "$module" libQt6Charts || fail "the progress view module does not link the chart library"
    local binary
    for binary in "$program" "$module"; do
        has_search_path "$binary" && fail "$binary carries a library search path"
    done
    return 0
}

# Runs the command with the programs of BIN_DIR first on the PATH, in a fresh home folder, and
# checks that it showed its main window, then the progress view from its module.
expect_start() {
    local bin_dir=$1 command=$2 probe=$3 home shown
    home=$(mktemp -d)
    trap "rm -rf -- '$home'" EXIT
    shown=$(cd "$home" && HOME=$home XDG_DATA_HOME=$home/.local/share PATH=$bin_dir:$PATH \
        QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$probe QT_QPA_GENERIC_PLUGINS=hauptseiteprobe \
        timeout 60 $command) || fail "'$command' did not end after showing its windows (exit code $?): '$shown'"
    [ "$shown" = "Hauptseite shown: Trelomat 6 - Version 2.0"$'\n'"Verlauf shown: Verlauf" ] \
        || fail "'$command' printed: '$shown'"
    [ -f "$home/mzorpel.ini" ] || fail "no settings file in the folder the program was started from"
    [ -f "$home/.local/share/mathezorpel/c/programme/score.txt" ] || fail "no score log in the data folder"
}

check_start() {
    local root=$1 probe=$2 command
    # As the menu starts it: the entry's command, found on the PATH, run in the home folder.
    command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/mathezorpel.desktop")
    expect_start "$root/usr/bin" "$command" "$probe"
}

check_start_build() {
    local build=$1 probe=$2
    expect_start "$build" "$build/mathezorpel" "$probe"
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
    # Debian 13 names the Qt libraries with the suffix of its 64-bit time ABI (libqt6core6t64).
    for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6charts6 fonts-liberation; do
        grep -Eq "(^|, )$package(t64)?( |,|$)" <<< "$depends" || fail "Depends lacks $package: $depends"
    done
    dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | expect_files "the .deb"
    # A new version needs its own entry in packaging/changelog.Debian.
    version=$(dpkg-deb --field "$deb" Version)
    newest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/mathezorpel/changelog.Debian.gz | gzip -dc |
        head -n 1)
    [[ $newest == "mathezorpel ($version) "* ]] || fail "the newest changelog entry is not for $version: $newest"
}

# Tags are suppressed only through the overrides the package itself ships (see packaging/).
# Hardening tags are only information to lintian; here they fail as well.
check_lintian() {
    local deb report status=0
    deb=$(find_deb "$1")
    report=$(lintian --fail-on error,warning --display-info "$deb") || status=$?
    [ -z "$report" ] || echo "$report"
    ! grep -q ' hardening-' <<< "$report" || fail "lintian finds a binary in $deb built without hardening"
    [ "$status" -eq 0 ] || fail "lintian finds errors or warnings in $deb"
}

# The lintian check must refuse a package whose program is built without hardening: builds one
# into OUT_DIR and expects exactly that refusal.
check_lintian_refuses_unhardened() {
    local out=$1 package=$1/package verdict
    rm -rf "$out"
    mkdir -p "$package/DEBIAN" "$package/usr/bin"
    printf '%s\n' '#include <cstdio>' '#include <cstring>' \
        'int main(int, char** argv) { char name[64]; std::strcpy(name, argv[0]); std::puts(name); }' > "$out/main.cpp"
    g++ -O2 -fno-stack-protector -U_FORTIFY_SOURCE -no-pie -Wl,-z,lazy -o "$package/usr/bin/unhardened" "$out/main.cpp"
    cat > "$package/DEBIAN/control" <<CONTROL
Package: unhardened
Version: 1.0
Architecture: $(dpkg --print-architecture)
Maintainer: Nobody <nobody@example.org>
Description: a program built without hardening
 It only prints its name.
CONTROL
    dpkg-deb --build --root-owner-group "$package" "$out" > /dev/null
    rm -rf "$package"
    verdict=$( (check_lintian "$out") 2>&1) && fail "the lintian check passed an unhardened package"
    grep -q "FAIL: lintian finds a binary in .* built without hardening" <<< "$verdict" \
        || fail "the lintian check refused the unhardened package for another reason: $verdict"
    echo "refused as unhardened"
}

# What hardening-check reports, read off the ELF headers with readelf alone.
check_hardening() {
    local root=$1 binary dynamic symbols
    for binary in "$root/usr/bin/mathezorpel" "$root/usr/$progress_module"; do
        dynamic=$(readelf -d -W "$binary")
        symbols=$(readelf --dyn-syms -W "$binary")
        readelf -l -W "$binary" | grep -q 'GNU_RELRO' || fail "$binary has no read-only relocations (RELRO)"
        grep -Eq '\(BIND_NOW\)|\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<< "$dynamic" \
            || fail "$binary binds its symbols lazily (no -z now)"
        grep -q '__stack_chk_fail' <<< "$symbols" || fail "$binary has no stack protector"
        grep -Eq ' __[a-z_]+_chk(@|$)' <<< "$symbols" || fail "$binary calls no fortified function"
    done
    readelf -h "$root/usr/bin/mathezorpel" | grep -Eq 'Type:[[:space:]]+DYN' || fail "the program is not position independent"
    grep -Eq '\(FLAGS_1\).*PIE' <<< "$(readelf -d -W "$root/usr/bin/mathezorpel")" || fail "the program is not a PIE"
}

case ${1:-} in
tree) check_tree "$2" "$3" ;;
start) check_start "$2" "$3" ;;
start-build) check_start_build "$2" "$3" ;;
deb) check_deb "$2" "$3" ;;
lintian) check_lintian "$2" ;;
hardening) check_hardening "$2" ;;
lintian-refuses-unhardened) check_lintian_refuses_unhardened "$2" ;;
*)
    echo "Usage: $0 tree BUILD_DIR ROOT | start ROOT PROBE_DIR | start-build BUILD_DIR PROBE_DIR | deb BUILD_DIR OUT_DIR | lintian OUT_DIR | hardening ROOT" >&2
    exit 2
    ;;
esac
