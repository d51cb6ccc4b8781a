#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the windows of tarvo.exe from its portable zip, under Wine, on an Xvfb of its own: the start window as it comes up, then
# the settings window, opened by a click on the tools button, on each of its tabs, picked by clicks. Wine
# draws the frames itself (no window manager runs), so the settings window shows its caption bar.
#   wine-screenshots.sh ZIP OUT_FOLDER WORK_FOLDER [DPI]
# The program runs in the zip's folder, with the data files it ships, on a screen of DPI dots an inch (96
# when none is given); the pictures go to OUT_FOLDER as wine-start.png and wine-settings-<tab>.png, at
# another DPI than 96 as wine-start@<percent>.png and wine-settings-<tab>@<percent>.png.
set -euo pipefail
zip=$(realpath "$1")
out=$(realpath -m "$2")
work=$(realpath -m "$3")
dpi=${4:-96}
suffix=$([ "$dpi" = 96 ] || echo "@$((dpi * 100 / 96))")

# The places the clicks go to, in client coordinates of the windows' layouts at 96 DPI: the tools button of
# the start window, and the middle of each tab of the settings window.
tools_button=(33 28)
tabs=(setup:29 quake:81 opengl:140 3dfx:194 disclaimer:254)
tab_row=48
start_client=(299 264)
settings_client=(326 308)

rm -rf "$work/home"
mkdir -p "$work/home" "$out"
unzip -q -j "$zip" -d "$work/home"

display=90
while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display" WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wine wineboot --init >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
fi
# Wine's screens have the DPI that the desktop's settings give.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1

# The first window that the name matches, once it is shown.
window_named() {
    for _ in $(seq 200); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && {
            echo "$id"
            return
        }
        sleep 0.1
    done
    echo "no window named '$1' came up" >&2
    return 1
}

# Where the client area starts in the window: the frame Wine draws is as wide at both sides and the
# bottom, the caption bar takes the rest at the top.
client_origin() {
    local id=$1 width=$2 height=$3 geometry w h
    geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
    w=${geometry%x*}
    h=${geometry#*x}
    local side=$(((w - width) / 2))
    echo "$side $((h - height - side))"
}

# A size of the layouts at 96 DPI on the screen.
scaled() {
    echo $((($1 * dpi + 48) / 96))
}

# A click at a place of the layout; the window's client area has the layout's size.
click_client() {
    local id=$1 x origin
    x=$(scaled "$2")
    read -r -a origin <<<"$(client_origin "$id" "$(scaled "$4")" "$(scaled "$5")")"
    xdotool mousemove --window "$id" $((origin[0] + x)) $((origin[1] + $(scaled "$3"))) click 1
}

# A window is captured once two pictures of it a moment apart are the same: it has finished painting.
capture() {
    local id=$1 file=$2
    import -window "$id" "$file.a.png"
    for _ in $(seq 30); do
        sleep 0.3
        import -window "$id" "$file"
        cmp -s <(convert "$file" rgb:-) <(convert "$file.a.png" rgb:-) && break
        mv "$file" "$file.a.png"
    done
    rm -f "$file.a.png"
}

(cd "$work/home" && wine tarvo.exe >"$work/tarvo.log" 2>&1 &)
start=$(window_named '^Tarvo$')
capture "$start" "$out/wine-start$suffix.png"
click_client "$start" "${tools_button[@]}" "${start_client[@]}"
settings=$(window_named 'Tarvo V1.1')
for tab in "${tabs[@]}"; do
    click_client "$settings" "${tab#*:}" "$tab_row" "${settings_client[@]}"
    capture "$settings" "$out/wine-settings-${tab%%:*}$suffix.png"
done
echo "Rendered the windows of tarvo.exe under Wine into $out"
