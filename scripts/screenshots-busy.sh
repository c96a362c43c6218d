#!/bin/bash
# Pictures of a long automatic calibration in real windows: Xvfb with a window manager, the
# simulator playing an instrument with its calibrator and terminal box, the tool pressing
# "非电流信号自动标定" through xdotool, and screenshots taken while the run goes on and after it.
# The pictures go to /tmp/tesmora-shots (nothing is written into the checkout).
#   bash scripts/screenshots-busy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${1:-build}
OUT=/tmp/tesmora-shots

need=()
for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool wmctrl:wmctrl xwd:x11-apps xprop:x11-utils; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
# The PNG conversion: ImageMagick's own convert, not a stand-in that only views pictures.
dpkg-query -W -f='${Status}' imagemagick 2>/dev/null | grep -q "install ok installed" || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${need[@]}"
fi
[ -x "$BUILD/tesmora" ] && [ -x "$BUILD/tests/tesmora-sim" ] || {
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BUILD" -j4 --target tesmora tesmora-sim
}

mkdir -p "$OUT"
WORK=$(mktemp -d /tmp/tesmora-shots-work.XXXXXX)
mkdir -p "$WORK/data"
# Type index 19 on COM1, channel index 0: its calibration sheet starts with "全自动标定".
printf '[Ravenda Config]\r\nunittype=19\r\nadno=0\r\ncommutype=0\r\ncom=COM1\0\0\r\nbaud=0\r\nparity=0\r\nstopbits=0\r\nip=0\r\naddress=1\r\n\r\n' \
  > "$WORK/data/Ravenda.ini"

PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display number nobody uses: Xvfb picks it and writes it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 & PIDS+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$WORK/display")
openbox >/dev/null 2>&1 & PIDS+=($!)
# The tool's windows come once the window manager took over (a window mapped before stays unseen).
for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
"$ROOT/$BUILD/tests/tesmora-sim" --model 19 --com 1 --data-dir "$WORK/data" --calibrator >/dev/null 2>&1 &
PIDS+=($!)
sleep 1
(cd "$WORK" && exec "$ROOT/$BUILD/tesmora") >/dev/null 2>&1 & PIDS+=($!)

# Waits for a window whose title holds $1; prints its id.
window() {
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  exit 1
}
shot() {  # window id, picture name
  xwd -silent -id "$1" -frame | convert xwd:- "$OUT/$2"
  echo "$OUT/$2"
}

MAIN=$(window "V4.96")  # "仪表设置 V4.96" (xdotool matches ASCII only here)
sleep 0.5
xdotool windowactivate --sync "$MAIN" key Return   # Enter opens the calibration sheet
SHEET=$(window "^DUZ-NU00")  # "DUZ-NU00调节仪标定 V4.96   第1路"
sleep 1
shot "$SHEET" busy-before.png
# "非电流信号自动标定", at its place in the sheet's window.
xdotool mousemove --window "$SHEET" --sync 90 421 click 1
sleep 2
shot "$SHEET" busy-start.png       # buttons greyed, the 0-5V range running
# The operator picks the tab "0-5V" and presses the close box meanwhile: both are dropped.
xdotool mousemove --window "$SHEET" --sync 95 19 click 1
wmctrl -i -c "$SHEET"
sleep 18
shot "$SHEET" busy-first-row.png   # the 0-5V row filled, the millivolt ranges running
# The run's end: its message box opens beside the sheet, which is still there.
for _ in $(seq 2000); do
  [ "$(xdotool search --onlyvisible --class FLTK 2>/dev/null | wc -l)" -gt 1 ] && break
  sleep 0.1
done
sleep 1
xwd -silent -root | convert xwd:- "$OUT/busy-end.png"
echo "$OUT/busy-end.png"
