#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what lands there: the file list, the desktop
# entry and the AppStream metadata by their validators, the man pages, and the installed tarvo start-up
# step, which seeds the program directory without overwriting anything and starts the launcher in it.
set -euo pipefail
build=$1
id=$2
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
# stops at once with its one-line message after the program directory is made and seeded.
no_display="tarvo: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"
start() {
    env -i PATH="$PATH" ${ASAN_OPTIONS+"ASAN_OPTIONS=$ASAN_OPTIONS"} \
        ${UBSAN_OPTIONS+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} "$@" "$prefix/bin/tarvo" -platform offscreen \
        >"$work/out" 2>"$work/err" && status=0 || status=$?
}
expect_message() {
    [ "$status" -eq 1 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
        grep -qxF -- "$1" "$work/err" || fail "$2: status $status, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
}
expect_seeded() {
    for name in Tarvo.dat Tarvo.ini Tarvo.hlp; do
        cmp -s "$prefix/share/tarvo/$name" "$1/$name" || fail "$2: $1/$name is not the shipped one"
    done
}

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
cmp -s "$prefix/share/tarvo/Tarvo.dat" "$mine/Tarvo.dat" || fail "the missing Tarvo.dat was not copied"
[ "$(cat "$mine/Tarvo.ini")" = $'My own catalogue\r' ] || fail "Tarvo.ini was overwritten"
[ "$(readlink "$mine/Tarvo.hlp")" = "$work/nowhere" ] && [ ! -e "$work/nowhere" ] || fail "the link Tarvo.hlp was replaced"

printf 'not a folder' >"$work/file"
start HOME="$work/home" TARVO_HOME="$work/file"
expect_message "tarvo: cannot create the program directory $work/file: Not a directory" "over a file"
[ "$(cat "$work/file")" = "not a folder" ] || fail "over a file: the file was changed"

start TARVO_HOME=
expect_message "tarvo: no program directory: neither TARVO_HOME nor HOME is set" "without HOME"

# With a display (the offscreen one) the launcher runs, in the program directory, as the same process.
env -i PATH="$PATH" HOME="$work/home" TARVO_HOME="$work/run" QT_QPA_PLATFORM=offscreen \
    ${ASAN_OPTIONS+"ASAN_OPTIONS=$ASAN_OPTIONS"} "$prefix/bin/tarvo" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 600); do
    [ -e "$work/run/Tarvo.lock" ] && break
    sleep 0.05
done
exe=$(readlink "/proc/$pid/exe" || true)
cwd=$(readlink "/proc/$pid/cwd" || true)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ "$exe" = "$(realpath "$prefix/libexec/tarvo/tarvo")" ] || fail "with a display: the running program is '$exe'"
[ "$cwd" = "$(realpath "$work/run")" ] || fail "with a display: the launcher runs in '$cwd'"
expect_seeded "$work/run" "with a display"
