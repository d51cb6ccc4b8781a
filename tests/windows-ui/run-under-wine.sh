#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window tests of the Windows build (build-cross-tree.sh made them) under Wine, on an X display of
# their own that this script starts, with Wine's folder inside the tree.
#   run-under-wine.sh TREE
# Exits 77 (skipped) when the tree has no window tests, or 32-bit Wine or Xvfb is missing, and says why.
set -euo pipefail
tree=$(realpath "$1")
tests_dir="$tree/tests/windows-ui"

skip() {
    echo "SKIPPED: $1, so the window tests did not run under Wine."
    exit 77
}
compgen -G "$tests_dir/*Test.exe" >/dev/null || skip "the Windows build has no window tests (see WindowsBuild)"
command -v wine >/dev/null || skip "Wine is not installed"
[ -d /usr/lib/i386-linux-gnu/wine/i386-windows ] || skip "32-bit Wine (wine32, of Debian's i386 architecture) is not installed"
command -v Xvfb >/dev/null || skip "Xvfb is not installed"

# Xvfb picks a free display itself and names it once it is ready.
display_file="$tree/xvfb-display"
rm -f "$display_file"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
export WINEPREFIX="$tree/window-tests-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap stop EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb" 2>/dev/null || skip "Xvfb did not start"
    sleep 0.1
done
[ -s "$display_file" ] || skip "Xvfb did not name its display"
export DISPLAY=":$(head -n 1 "$display_file")"

# Wine's own folder in the tree, set up once, without a question or a download. No window manager runs on
# the display: Wine places and activates the windows itself, rather than waiting for one to answer.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wine wineboot --init >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
fi

# Cases that rest on what only the Linux build has, left out under Wine, each for the reason given.
declare -A excluded=(
    # The names are typed in UTF-8, the encoding of the stored texts on Linux; a character of the ANSI code
    # page is one byte.
    [ConfigListTest]="-Names/NameWidth.TheEntryTakesWhatTheRecordHolds/AWholeCharacterOrNone:Names/NameWidth.TheEntryTakesWhatTheRecordHolds/ThreeBytesDoNotFitTwoDo"
    # "~" names the home folder as a POSIX shell does; Linux games are the files with the execute permission.
    [GameEditingTest]="-GameEditing.ADirectoryFromTheHomeFolderIsStoredAsItsFullPath:GameEditing.BrowsingForTheGameSetsTheDirectoryAndTheCommandAndSaves"
)

failed=()
for test in "$tests_dir"/*Test.exe; do
    name=$(basename "$test" .exe)
    echo "== $name under Wine"
    timeout 900 wine "$test" --gtest_filter="${excluded[$name]:-*}" || failed+=("$name")
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed under Wine: ${failed[*]}"
    exit 1
fi
