#!/bin/bash
# Screenshots of the tall recorder sheets (ZD00, XT00) on a laptop screen of 1366 x 768 with a
# window manager, each against the simulator: the sheet as it opens, then its channel page at
# the top and scrolled with the mouse wheel down to the row of buttons. The pictures go to
# /tmp/tesmora-shots (or the folder given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${1:-/tmp/tesmora-shots}

# A window manager, input and screenshots besides what the build needs.
bash scripts/install-deps.sh openbox xdotool imagemagick x11-utils
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target tesmora tesmora-sim

mkdir -p "$out"
work=$(mktemp -d /tmp/tesmora-fit.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# An X server of its own on the first free display, then the window manager.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1366x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 1  # it names itself a moment before it manages windows

# The first shown window whose title matches (xdotool matches the ASCII part of a title only),
# within 20 seconds.
await() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  return 1
}

shoot() { import -window root "$out/$1.png"; echo "$out/$1.png"; }

# One sheet: model index, short name, width of its content, the channel tab and how to get
# there ("arrows" scrolls the tab row by that many tabs, "keys" walks the tabs with Right).
sheet() {
  local model=$1 name=$2 width=$3 tab=$4 how=$5
  rm -rf "$work/data" && mkdir -p "$work/data/dev"
  # The main window starts on this type, serial COM1 at 9600 baud, bus address 1.
  printf '[Ravenda Config]\r\nunittype=%d\r\nadno=0\r\ncommutype=0\r\ncom=COM1\0\0\r\nbaud=3\r\nparity=0\r\nstopbits=0\r\nip=0\r\naddress=1\r\n\r\n' \
    "$model" >"$work/data/Ravenda.ini"
  "$root/build/tests/tesmora-sim" --model "$model" --com 1 --data-dir "$work/data" >/dev/null 2>&1 &
  local sim=$!
  for _ in $(seq 50); do [ -e "$work/data/dev/COM1" ] && break; sleep 0.1; done
  (cd "$work" && exec "$root/build/tesmora") >/dev/null 2>&1 &
  local tool=$!
  local main
  main=$(await "V4\.96")  # the main window "仪表设置 V4.96", the only one yet
  sleep 0.5
  # "参数设置": the button at (325, 125), 100 x 28, in the main window.
  xdotool mousemove --window "$main" 375 139 click 1
  local win
  win=$(await "$name")
  sleep 1
  shoot "$name-sheet-top"
  # To the channel tab.
  if [ "$how" = arrows ]; then
    for _ in $(seq "$tab"); do xdotool mousemove --window "$win" $((width - 14)) 16 click 1; sleep 0.1; done
    xdotool mousemove --window "$win" 30 16 click 1
  else
    xdotool mousemove --window "$win" 30 16 click 1
    for _ in $(seq "$tab"); do xdotool key Right; sleep 0.1; done
  fi
  sleep 0.5
  xdotool mousemove --window "$win" $((width / 2)) 300
  shoot "$name-channels-top"
  # The wheel over the page, down to the end.
  xdotool click --repeat 40 --delay 20 5
  sleep 0.5
  shoot "$name-channels-bottom"
  kill "$tool" "$sim" 2>/dev/null || true
  wait "$tool" "$sim" 2>/dev/null || true
}

sheet 42 ZD00 822 7 arrows
sheet 58 XT00 910 6 keys
