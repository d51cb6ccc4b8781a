#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the core and its Windows tests with MinGW-w64 and runs them under Wine, and exchanges the
# store files with the Linux build: its exchange test writes them first and reads the Windows ones last.
# Exits 77 (skipped) only when Wine cannot run 64-bit Windows programs here, and says so.
set -euo pipefail
source_dir=$1
build_dir=$2
linux_exchange=$3

if ! command -v wine >/dev/null || { [ ! -x /usr/lib/wine/wine64 ] && ! command -v wine64 >/dev/null; }; then
    echo "SKIPPED: wine64 is not installed, so the core's Windows tests did not run."
    exit 77
fi

cmake -S "$source_dir/tests/windows" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build_dir"

# Wine's own folder in the build tree, set up without a display, a question or a download.
export WINEPREFIX="$build_dir/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine keeps the Windows file names on the Linux side in the locale's character set: without UTF-8 there, a
# name with the bytes 0x80 to 0xFF of the ANSI code page cannot be made at all. Wine takes the C locale as
# English, whose ANSI code page is 1252, the one the core tests' names are written in.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
[ -f "$WINEPREFIX/system.reg" ] || wine wineboot --init >/dev/null 2>&1

# Cases that make Linux programs (files without ".exe") mean nothing on Windows.
declare -A excluded=([ScriptTextTest]="-BatchCommand.TheProgramsPathIsQuotedWhenItHoldsABlank")

exchange="$build_dir/exchange"
rm -rf "$exchange"
mkdir -p "$exchange"
failed=()
TARVO_EXCHANGE="$exchange" "$linux_exchange" --gtest_filter=ExchangedFiles.WrittenHere || failed+=(linux-written)
for test in "$build_dir"/*Test.exe; do
    name=$(basename "$test" .exe)
    echo "== $name under Wine"
    TARVO_EXCHANGE="Z:$exchange" wine "$test" --gtest_filter="${excluded[$name]:-*}" || failed+=("$name")
done
TARVO_EXCHANGE="$exchange" "$linux_exchange" --gtest_filter=ExchangedFiles.ReadFromTheOtherSide ||
    failed+=(linux-read)
wineserver -k || true

if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed under Wine: ${failed[*]}"
    exit 1
fi
