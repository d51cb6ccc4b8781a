#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what lands there: the file list, the desktop
# entry and the AppStream metadata by their validators, the man pages, and the installed tarvo start-up
# step, which answers --help and --version, seeds the program directory without overwriting anything (with
# the defaults of a Linux machine) and starts the launcher in it.
set -euo pipefail
build=$1
id=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() {
    echo "$*"
    exit 1
}

expected=$(sort <<LIST
bin/tarvo
bin/tarvo-dat
libexec/tarvo/tarvo
share/tarvo/Tarvo.dat
share/tarvo/Tarvo.ini
share/tarvo/Tarvo.hlp
share/doc/tarvo/copyright
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/22x22/apps/$id.png
share/icons/hicolor/24x24/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/man/man1/tarvo-dat.1.gz
share/man/man6/tarvo.6.gz
LIST
)
actual=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
diff <(echo "$expected") <(echo "$actual") || fail "the installed files differ from the list (< expected, > installed)"
for program in bin/tarvo bin/tarvo-dat libexec/tarvo/tarvo; do
    [ -x "$prefix/$program" ] || fail "$program is not executable"
done
# A PNG file starts with its signature and then the IHDR chunk: width and height, 4 bytes each, big-endian.
png_size() {
    od -An -tx1 -N24 "$1" | tr -d ' \n' | sed -E 's/^89504e470d0a1a0a0000000d49484452(.{8})(.{8})$/\1 \2/'
}
for side in 16 22 24 32 48 64 128 256; do
    [ "$(png_size "$prefix/share/icons/hicolor/${side}x$side/apps/$id.png")" = "$(printf '%08x %08x' "$side" "$side")" ] ||
        fail "the $side-pixel icon is no $side x $side PNG picture"
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx "Categories=Game;" "$prefix/share/applications/$id.desktop" || fail "the desktop entry is not in Game"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream" ||
    fail "appstreamcli: $(cat "$work/appstream")"
appstreamcli validate-tree --no-net "$prefix" >"$work/appstream" || fail "appstreamcli: $(cat "$work/appstream")"
for page in share/man/man1/tarvo-dat.1.gz share/man/man6/tarvo.6.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
"$prefix/bin/tarvo-dat" dump "$prefix/share/tarvo/Tarvo.dat" >/dev/null

# The start-up step, run as a desktop runs it: a clean environment with no display, so that the launcher
# stops at once with its one-line message after the program directory is made and seeded. PATH holds only
# a folder of stand-ins for the source ports, empty unless a case puts one there.
no_display="tarvo: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"
ports=$work/ports
mkdir "$ports"
# start [NAME=VALUE...] [ARGUMENT...]
start() {
    local variables=()
    while [ $# -gt 0 ] && [[ $1 =~ ^[A-Z_]+= ]]; do
        variables+=("$1")
        shift
    done
    env -i PATH="$ports" ${ASAN_OPTIONS+"ASAN_OPTIONS=$ASAN_OPTIONS"} \
        ${UBSAN_OPTIONS+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} ${variables[@]+"${variables[@]}"} "$prefix/bin/tarvo" "$@" \
        >"$work/out" 2>"$work/err" && status=0 || status=$?
}
expect_message() {
    [ "$status" -eq "${3:-1}" ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
        grep -qxF -- "$1" "$work/err" || fail "$2: status $status, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
}
heap_sizes() {
    "$prefix/bin/tarvo-dat" dump "$1" | grep '"edtMem"' | tr -d ' ,'
}
# The help and the catalogue are the shipped ones; the configurations are too, but for an empty heap size,
# which leaves each source port its own.
expect_seeded() {
    for name in Tarvo.ini Tarvo.hlp; do
        cmp -s "$prefix/share/tarvo/$name" "$1/$name" || fail "$2: $1/$name is not the shipped one"
    done
    diff <("$prefix/bin/tarvo-dat" dump "$prefix/share/tarvo/Tarvo.dat" | sed 's/"edtMem": ".*"/"edtMem": ""/') \
        <("$prefix/bin/tarvo-dat" dump "$1/Tarvo.dat") >/dev/null || fail "$2: $1/Tarvo.dat differs from the shipped one"
    [ "$(heap_sizes "$1/Tarvo.dat" | sort -u)" = '"edtMem":""' ] || fail "$2: a seeded configuration has a heap size"
}
[ "$(heap_sizes "$prefix/share/tarvo/Tarvo.dat" | sort -u)" = '"edtMem":"16384"' ] ||
    fail "the shipped configurations no longer hold their heap size"

start HOME="$work/home"
expect_message "$no_display" "by default"
expect_seeded "$work/home/.local/share/tarvo" "by default"

start HOME="$work/home-xdg" XDG_DATA_HOME="$work/data"
expect_message "$no_display" "with XDG_DATA_HOME"
expect_seeded "$work/data/tarvo" "with XDG_DATA_HOME"
[ ! -e "$work/home-xdg" ] || fail "with XDG_DATA_HOME: the home folder was used"

start HOME="$work/home-relative" XDG_DATA_HOME="relative"
expect_message "$no_display" "with a relative XDG_DATA_HOME"
expect_seeded "$work/home-relative/.local/share/tarvo" "with a relative XDG_DATA_HOME"

# What stands in the program directory stays as it is, a dangling link included; only what is missing
# is copied.
mine=$work/mine
mkdir "$mine"
printf 'My own catalogue\r\n' >"$mine/Tarvo.ini"
ln -s "$work/nowhere" "$mine/Tarvo.hlp"
start HOME="$work/home" TARVO_HOME="$mine"
expect_message "$no_display" "into a used program directory"
[ "$(heap_sizes "$mine/Tarvo.dat" | wc -l)" -eq 5 ] || fail "the missing Tarvo.dat was not copied"
[ "$(cat "$mine/Tarvo.ini")" = $'My own catalogue\r' ] || fail "Tarvo.ini was overwritten"
[ "$(readlink "$mine/Tarvo.hlp")" = "$work/nowhere" ] && [ ! -e "$work/nowhere" ] || fail "the link Tarvo.hlp was replaced"

# A Linux machine's source ports, found on PATH, start the games of a new program directory; a game
# without one keeps the shipped command.
for port in quakespasm ezquake; do
    printf '#!/bin/sh\nexit 0\n' >"$ports/$port"
    chmod +x "$ports/$port"
done
start HOME="$work/home" TARVO_HOME="$work/ports-found"
expect_message "$no_display" "with source ports on PATH"
commands=$(sed -n '7p;9p;11p;13p;18p;20p;25p;27p' "$work/ports-found/Tarvo.ini" | tr -d '\r' | paste -sd '|')
[ "$commands" = "quakespasm|quakespasm -game ctf|quakespasm -hipnotic|quakespasm -rogue|ezquake|ezquake -game fortress|glh2.exe|glh2.exe -portals" ] ||
    fail "with source ports on PATH: the seeded commands are '$commands'"
[ "$(heap_sizes "$work/ports-found/Tarvo.dat" | sort -u)" = '"edtMem":""' ] ||
    fail "with source ports on PATH: a seeded configuration has a heap size"
rm "$ports"/*

# A killed first start left the new file it had begun, cut short: the next start seeds the whole file.
killed=$work/killed
mkdir "$killed"
head -c 480 "$prefix/share/tarvo/Tarvo.dat" >"$killed/Tarvo.dat.0123456789abcdef.tmp"
start HOME="$work/home" TARVO_HOME="$killed"
expect_message "$no_display" "after a killed first start"
expect_seeded "$killed" "after a killed first start"

printf 'not a folder' >"$work/file"
start HOME="$work/home" TARVO_HOME="$work/file"
expect_message "tarvo: cannot create the program directory $work/file: Not a directory" "over a file"
[ "$(cat "$work/file")" = "not a folder" ] || fail "over a file: the file was changed"

ln -s "$work/gone" "$work/dangling"
start HOME="$work/home" TARVO_HOME="$work/dangling"
expect_message "tarvo: cannot create the program directory $work/dangling: it is a symbolic link to $work/gone, which does not exist" "a dangling link"
start HOME="$work/home" TARVO_HOME="$work/dangling/tarvo"
expect_message "tarvo: cannot create the program directory $work/dangling/tarvo: $work/dangling is a symbolic link to $work/gone, which does not exist" "under a dangling link"
[ ! -e "$work/gone" ] || fail "a dangling link: its target was made"

start HOME="$work/home" TARVO_HOME="$work/never/../named"
expect_message "$no_display" "with .. in TARVO_HOME"
[ ! -e "$work/never" ] || fail "with .. in TARVO_HOME: a folder it does not name was made"
expect_seeded "$work/named" "with .. in TARVO_HOME"

start TARVO_HOME=
expect_message "tarvo: no program directory, as HOME is not set: set TARVO_HOME to the folder to use, or XDG_DATA_HOME to a folder to make tarvo in" "without HOME"

# --help and --version answer on standard output without a window or a program directory; anything else
# is refused in one line.
for argument in --help --version; do
    start HOME="$work/home-args" QT_QPA_PLATFORM=offscreen "$argument"
    [ "$status" -eq 0 ] && [ ! -s "$work/err" ] || fail "$argument: status $status, stderr '$(cat "$work/err")'"
    [ ! -e "$work/home-args" ] || fail "$argument: the program directory was made"
done
start --help
for text in 'Usage: tarvo' TARVO_HOME Tarvo.dat Tarvo.ini Tarvo.hlp 'tarvo(6)'; do
    grep -qF "$text" "$work/out" || fail "--help does not mention $text"
done
start --version
[ "$(cat "$work/out")" = "tarvo $version" ] || fail "--version: '$(cat "$work/out")'"
for arguments in "-platform offscreen" "--verbose" "--help extra" "game"; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    start HOME="$work/home-args" QT_QPA_PLATFORM=offscreen $arguments
    expect_message "tarvo: unknown argument '$(echo "$arguments" | sed 's/^--help //; s/ .*//')'; tarvo takes only --help or --version" "arguments $arguments" 2
    [ ! -e "$work/home-args" ] || fail "arguments $arguments: the program directory was made"
done

# With a display (the offscreen one) the launcher runs, in the program directory, as the same process,
# and removes what a killed save left there.
mkdir "$work/run"
printf 'cut short' >"$work/run/Tarvo.ini.fedcba9876543210.tmp"
env -i PATH="$ports" HOME="$work/home" TARVO_HOME="$work/run" QT_QPA_PLATFORM=offscreen \
    ${ASAN_OPTIONS+"ASAN_OPTIONS=$ASAN_OPTIONS"} "$prefix/bin/tarvo" >/dev/null 2>&1 &
pid=$!
launcher=$(realpath "$prefix/libexec/tarvo/tarvo")
for _ in $(seq 600); do
    [ "$(readlink "/proc/$pid/exe" || true)" = "$launcher" ] && [ ! -e "$work/run/Tarvo.ini.fedcba9876543210.tmp" ] && break
    sleep 0.05
done
exe=$(readlink "/proc/$pid/exe" || true)
cwd=$(readlink "/proc/$pid/cwd" || true)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ "$exe" = "$launcher" ] || fail "with a display: the running program is '$exe'"
[ "$cwd" = "$(realpath "$work/run")" ] || fail "with a display: the launcher runs in '$cwd'"
expect_seeded "$work/run" "with a display"
[ ! -e "$work/run/Tarvo.ini.fedcba9876543210.tmp" ] || fail "with a display: a killed save's file was left"
