#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window tests of the Windows build (build-cross-tree.sh made them) under Wine. Two runners take the
# test programs in turn when the machine has two processors; each has an X display of its own that this script
# starts and a Wine folder of its own inside the tree, so that the windows of one never take the focus from
# the other's. Their screens have 96 dots an inch; then the layout tests run again in the same Wine folders
# on screens of 144 and 192 DPI, as large again as those.
#   run-under-wine.sh TREE
# Exits 77 (skipped) when the tree has no window tests, or 32-bit Wine or Xvfb is missing, and says why.
set -euo pipefail
tree=$(realpath "$1")
tests_dir="$tree/tests/windows-ui"
logs="$tree/window-tests-logs"

skip() {
    echo "SKIPPED: $1, so the window tests did not run under Wine."
    exit 77
}
compgen -G "$tests_dir/*Test.exe" >/dev/null || skip "the Windows build has no window tests (see WindowsBuild)"
command -v wine >/dev/null || skip "Wine is not installed"
[ -d /usr/lib/i386-linux-gnu/wine/i386-windows ] || skip "32-bit Wine (wine32, of Debian's i386 architecture) is not installed"
command -v Xvfb >/dev/null || skip "Xvfb is not installed"

# Cases that rest on what only the Linux build has, left out under Wine, each for the reason given.
declare -A excluded=(
    # The names are typed in UTF-8, the encoding of the stored texts on Linux; a character of the ANSI code
    # page is one byte.
    [ConfigListTest]="-Names/NameWidth.TheEntryTakesWhatTheRecordHolds/AWholeCharacterOrNone:Names/NameWidth.TheEntryTakesWhatTheRecordHolds/ThreeBytesDoNotFitTwoDo"
    # "~" names the home folder as a POSIX shell does; Linux games are the files with the execute permission.
    [GameEditingTest]="-GameEditing.ADirectoryFromTheHomeFolderIsStoredAsItsFullPath:GameEditing.BrowsingForTheGameSetsTheDirectoryAndTheCommandAndSaves"
)

# The tests of the layouts at the screen's DPI, and the DPIs they run at besides 96.
dpi_tests=(DpiLayoutTest)
other_dpis=(144 192)

# The next test program that no runner has taken yet; nothing when all are taken.
take_next() {
    local taken
    {
        flock 9
        taken=$(<"$logs/taken")
        echo $((taken + 1)) >"$logs/taken"
    } 9>"$logs/taken.lock"
    [ "$taken" -lt ${#tests[@]} ] && echo "${tests[taken]}"
}

# Starts the runner's X display with a screen of the DPI and its Wine folder, set to that DPI; false when
# the display did not start.
start_runner() {
    local runner=$1 dpi=$2
    # Xvfb picks a free display itself and names it once it is ready.
    local display_file="$logs/display-$runner-$dpi"
    Xvfb -displayfd 3 -screen 0 $((1024 * dpi / 96))x$((768 * dpi / 96))x24 -nolisten tcp 3>"$display_file" \
        2>/dev/null &
    local xvfb=$!
    export WINEPREFIX="$tree/window-tests-prefix-$runner" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # shellcheck disable=SC2064 # the runner's own Xvfb, named now
    trap "wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true" EXIT
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    if [ ! -s "$display_file" ]; then
        echo "Xvfb did not start" >>"$logs/failed-$runner"
        return 1
    fi
    DISPLAY=":$(head -n 1 "$display_file")"
    export DISPLAY
    # Wine's folder, set up once, without a question or a download. No window manager runs on the display:
    # Wine places and activates the windows itself, rather than waiting for one to answer.
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wine wineboot --init >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    fi
    # Wine's screens have the DPI of the desktop's settings.
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
}

# Runs the test programs that the runner takes in turn, each one's output into its log, and names those that
# fail in the runner's list of failures.
run_tests() {
    local runner=$1
    start_runner "$runner" 96 || return
    local test name
    while test=$(take_next); do
        name=$(basename "$test" .exe)
        timeout 900 wine "$test" --gtest_filter="${excluded[$name]:-*}" >"$logs/$name.log" 2>&1 ||
            echo "$name" >>"$logs/failed-$runner"
    done
}

# Runs the layout tests at each of the DPIs, in the runner's Wine folder, which is left at 96 DPI again.
run_at_dpis() {
    local runner=$1 dpi name
    shift
    for dpi in "$@"; do
        (
            start_runner "$runner" "$dpi" || exit
            for name in "${dpi_tests[@]}"; do
                timeout 900 wine "$tests_dir/$name.exe" >"$logs/$name@$dpi.log" 2>&1 ||
                    echo "$name@$dpi" >>"$logs/failed-$runner"
            done
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
        )
    done
}

rm -rf "$logs"
mkdir -p "$logs"
echo 0 >"$logs/taken"
mapfile -t tests < <(ls "$tests_dir"/*Test.exe)
runners=$(($(nproc) < 2 ? 1 : 2))
pids=()
for ((runner = 0; runner < runners; ++runner)); do
    (run_tests "$runner") &
    pids+=($!)
done
wait "${pids[@]}"
pids=()
if [ "$runners" -gt 1 ]; then
    for ((runner = 0; runner < ${#other_dpis[@]}; ++runner)); do
        run_at_dpis $((runner % runners)) "${other_dpis[runner]}" &
        pids+=($!)
    done
else
    run_at_dpis 0 "${other_dpis[@]}" &
    pids+=($!)
fi
wait "${pids[@]}"

for test in "${tests[@]}"; do
    name=$(basename "$test" .exe)
    echo "== $name under Wine"
    cat "$logs/$name.log"
done
for dpi in "${other_dpis[@]}"; do
    for name in "${dpi_tests[@]}"; do
        echo "== $name under Wine at $dpi DPI"
        cat "$logs/$name@$dpi.log"
    done
done
mapfile -t failed < <(cat "$logs"/failed-* 2>/dev/null || true)
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed under Wine: ${failed[*]}"
    exit 1
fi
