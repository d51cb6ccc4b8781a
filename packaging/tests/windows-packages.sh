#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the 32-bit Windows Tarvo into BUILD/windows-i686, taking this build's pictures, default data
# file and icon, and makes its packages; checks what they hold and that the programs are stripped and need
# no DLL beyond Windows' own; then, under Wine on an Xvfb display of its own, starts the zip's Tarvo in the
# folder it was unpacked to, runs the installer silently (its programs are stripped too) and starts Tarvo as
# its Start menu entry does, twice: into a new %APPDATA%\Tarvo, which gets the installed defaults, and into
# one where the user's own catalogue stands, which stays as it was. Each time Tarvo's window comes up and
# Tarvo holds its program directory's lock there. Last, the uninstaller removes the installation and leaves
# the user's folder alone. Exits 77 (skipped) and says why when a tool it needs is missing.
set -euo pipefail
source_dir=$1
build=$2
cross=$build/windows-i686

skip() {
    echo "SKIPPED: $1, so the Windows packages were not built and tried."
    exit 77
}
command -v i686-w64-mingw32-g++-posix >/dev/null || skip "the i686 MinGW-w64 compiler is not installed"
command -v makensis >/dev/null || skip "NSIS (makensis) is not installed"
command -v wine >/dev/null || skip "Wine is not installed"
[ -x /usr/lib/wine/wine ] || skip "Wine cannot run 32-bit programs here (wine32:i386 is not installed)"
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || skip "Xvfb or xwininfo is not installed"

fail() {
    echo "FAILED: $*"
    exit 1
}

cmake -S "$source_dir" -B "$cross" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-i686.cmake" -DTARVO_HOST_BUILD="$build" >/dev/null
cmake --build "$cross"
rm -f "$cross"/tarvo-*-win32.*
(cd "$cross" && cpack >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cross/CMakeCache.txt")
package=tarvo-$version-win32
zip=$cross/$package.zip
installer=$cross/$package.exe

shipped="COPYING Tarvo.dat Tarvo.hlp Tarvo.ini tarvo-start.exe tarvo.exe"
listed=$(unzip -Z1 "$zip" | sed -n "s|^$package/||p" | sort | xargs)
[ "$listed" = "$shipped" ] || fail "the zip holds '$listed', not '$shipped'"

export WINEPREFIX=$cross/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY
[ -f "$WINEPREFIX/system.reg" ] || DISPLAY= wine wineboot --init >/dev/null 2>&1
wineserver -k 2>/dev/null || true
system32=$WINEPREFIX/drive_c/windows/syswow64

# A shipped program carries neither symbols nor debugging information.
expect_stripped() {
    local flags
    flags=$(i686-w64-mingw32-objdump -f "$1")
    [[ $flags != *HAS_SYMS* && $flags != *HAS_DEBUG* ]] || fail "$2 is not stripped"
}

# Each program is stripped, its imports are DLLs that Windows itself has; its resources hold the manifest,
# the version and the icon's pictures.
work=$(mktemp -d)
xvfb=
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
unzip -q "$zip" -d "$work"
for program in tarvo.exe tarvo-start.exe; do
    file=$work/$package/$program
    expect_stripped "$file" "the zip's $program"
    for dll in $(i686-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [ -n "$(find "$system32" -maxdepth 1 -iname "$dll")" ] || fail "$program needs $dll, which is not Windows' own"
    done
    i686-w64-mingw32-objcopy -O binary --only-section=.rsrc "$file" "$work/resources"
    grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$work/resources" ||
        fail "$program asks for no common controls of version 6"
    grep -q 'level="asInvoker"' "$work/resources" || fail "$program may ask for elevation"
    grep -q '<dpiAware[^>]*>true/pm<' "$work/resources" && grep -q '>PerMonitorV2, PerMonitor<' "$work/resources" ||
        fail "$program is not per-monitor DPI aware"
    strings -el -n 3 "$work/resources" | grep -qx "$version" || fail "$program names no version $version"
    pictures=$(grep -ao IHDR "$work/resources" | wc -l)
    [ "$pictures" -ge 8 ] || fail "$program's icon holds $pictures pictures, not one for each of the 8 sides"
done

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$work/display")

# Whether a window of tarvo.exe shows on the display.
tarvo_window_shows() {
    local id
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*("tarvo.exe" "tarvo.exe").*/\1/p'); do
        xwininfo -id "$id" | grep -q "Map State: IsViewable" && return 0
    done
    return 1
}

# Waits for Tarvo's window after a start; Tarvo then holds the lock of its program directory, so that the
# lock's file stands there and cannot be read. Ends Tarvo afterwards.
expect_tarvo_in() {
    for _ in $(seq 300); do
        tarvo_window_shows && break
        sleep 0.1
    done
    tarvo_window_shows || fail "no window of Tarvo came up"
    [ -f "$1/Tarvo.lock" ] && ! wine cmd /c type "$(winepath -w "$1/Tarvo.lock")" >/dev/null 2>&1 ||
        fail "no Tarvo holds the lock of $(winepath -w "$1")"
    wineserver -k
}

# The portable Tarvo runs in the folder it was unpacked to.
unpacked=$work/$package
(cd "$unpacked" && wine tarvo.exe >/dev/null 2>&1 &)
expect_tarvo_in "$unpacked"

# The NSIS installer and uninstaller hand their work to a copy of themselves: wineserver -w waits for all.
wine "$installer" /S
wineserver -w
drive=$WINEPREFIX/drive_c
installed=$drive/Program\ Files\ \(x86\)/Tarvo
[ -d "$installed" ] || installed=$drive/Program\ Files/Tarvo
listed=$(cd "$installed" 2>/dev/null && ls | sort | xargs) || true
[ "$listed" = "COPYING Tarvo.dat Tarvo.hlp Tarvo.ini Uninstall.exe tarvo-start.exe tarvo.exe" ] ||
    fail "Program Files holds '$listed' after the installation"
for program in tarvo.exe tarvo-start.exe; do
    expect_stripped "$installed/$program" "the installed $program"
done
entry=$(find "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarvo" -name Tarvo.lnk 2>/dev/null)
[ -n "$entry" ] || fail "the installer made no Start menu entry Tarvo"
home=$(find "$drive/users" -mindepth 1 -maxdepth 1 ! -name Public | head -1)/AppData/Roaming/Tarvo
windows_home='%APPDATA%\Tarvo'

start_entry() {
    timeout 60 wine start /unix "$entry" || fail "the Start menu entry could not be started"
    expect_tarvo_in "$home"
}

rm -rf "$home"
start_entry
for name in Tarvo.dat Tarvo.ini Tarvo.hlp; do
    cmp -s "$installed/$name" "$home/$name" || fail "$name in a new $windows_home is not the installed one"
done

printf 'the user'"'"'s own catalogue\r\n' >"$work/catalogue"
cp "$work/catalogue" "$home/Tarvo.ini"
rm "$home/Tarvo.dat"
start_entry
cmp -s "$work/catalogue" "$home/Tarvo.ini" || fail "the start-up step replaced the user's Tarvo.ini"
cmp -s "$installed/Tarvo.dat" "$home/Tarvo.dat" || fail "the missing Tarvo.dat was not seeded again"

wine "$installed/Uninstall.exe" /S
wineserver -w
[ ! -e "$installed/tarvo.exe" ] || fail "the uninstaller left tarvo.exe"
[ ! -e "$entry" ] || fail "the uninstaller left the Start menu entry"
cmp -s "$work/catalogue" "$home/Tarvo.ini" || fail "the uninstaller touched the user's program directory"
echo "The zip and the installer work; Tarvo started in its unpacked folder and in $windows_home."
