#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the launcher says so in one line on standard error and exits with status 1, before
# it makes anything, whatever its command line holds: it takes no options, Qt's "-platform" included.
set -uo pipefail
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
expected="tarvo: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"
failed=0
check() {
    local case=$1
    shift
    env -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err"
    local status=$?
    if [ "$status" -ne 1 ] || [ -s "$work/out" ] || [ "$(cat "$work/err")" != "$expected" ] ||
        [ "$(wc -l <"$work/err")" -ne 1 ]; then
        echo "$case: status $status, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
        failed=1
    fi
}
check "no display variables" -u DISPLAY -u WAYLAND_DISPLAY "$launcher"
check "empty display variables" DISPLAY= WAYLAND_DISPLAY= "$launcher"
check "Qt's platform option" -u DISPLAY -u WAYLAND_DISPLAY "$launcher" -platform offscreen
check "an option of its own" -u DISPLAY -u WAYLAND_DISPLAY "$launcher" --help
made=$(ls -A | grep -v -x -e out -e err)
if [ -n "$made" ]; then
    echo "made in the current directory: $made"
    failed=1
fi
exit $failed
